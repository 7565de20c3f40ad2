#include "engine/store/profile_store.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <utility>
#include <variant>
#include <system_error>

#include "engine/core/log.h"
#include "engine/store/damaged_file.h"
#include "engine/store/file_kind.h"

namespace sc {
namespace {

constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";

constexpr std::string_view kCannotUseNotice =
    "The profile cannot be used: progress in this game will not be saved.";
constexpr std::string_view kUnsavedNotice =
    "Progress cannot be saved right now (is the disk full?). It is kept and saved when there is room.";
constexpr std::string_view kInUseNotice =
    "This profile is open in another game: progress made here will not be saved.";

// Paths come from the command line or the environment: printable, and long enough to stay whole.
std::string PathForLog(std::string_view path) { return PrintableForLog(path, 1024); }

// kind is "int", "float" or "string"; reads match it, which keeps the types apart. (No CHECK
// on kind: an IN-list constraint builds an ephemeral table on every write, doubling its cost.)
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS profile ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL,"
    " value"
    ") WITHOUT ROWID";

bool IsDamageCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// sqlite3_bind_text with a null pointer binds NULL; an empty view must still bind "".
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(),
                             SQLITE_STATIC, SQLITE_UTF8);
}

// Runs one statement to completion; the first result column of the first row goes to `firstRow`.
int RunSql(sqlite3* db, const char* sql, std::string* firstRow = nullptr) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  SqliteStatement stmt(raw);
  if (rc != SQLITE_OK) return rc;
  bool first = true;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    if (first && firstRow) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
      *firstRow = text ? text : "";
    }
    first = false;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Describe(sqlite3* db, int rc) {
  if (db) return sqlite3_errmsg(db);
  return sqlite3_errstr(rc);
}

// Why the file or one of its companions cannot hold a database, or nullopt when none is a
// non-regular file.
std::optional<std::string> NonRegularReason(const std::string& path) {
  if (auto kind = NonRegularFileKind(path)) return "it is " + *kind + ", not a regular file";
  for (std::string_view suffix : kCompanionSuffixes) {
    const std::string companion = path + std::string(suffix);
    if (auto kind = NonRegularFileKind(companion)) {
      return "its companion " + companion + " is " + *kind + ", not a regular file";
    }
  }
  return std::nullopt;
}

bool EnsureParentDirectory(const std::string& path, std::string& why) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (parent.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(parent, ec);
  if (ec) why = "cannot create directory " + parent.string() + ": " + ec.message();
  return !ec;
}

}  // namespace

ProfileStore::ProfileStore(std::string path) : path_(std::move(path)) {
  if (path_ == kMemoryPath) {
    OpenMemory();
  } else {
    OpenFile();
  }
}

ProfileStore::~ProfileStore() {
  if (!pending_.empty() && !CommitPending()) {
    Log::Error("Profile {}: closed with {} values that could not be saved", PathForLog(path_), pending_.size());
  }
  statements_ = {};
  db_.reset();
}

ProfileStore::OpenStatus ProfileStore::OpenConnection(const std::string& target, bool file,
                                                      std::string& why) {
  statements_ = {};
  db_.reset();
  // Caught before SQLite opens the file: it would rewrite or remove a non-database's companions.
  if (file) {
    switch (CheckDatabaseHeader(target)) {
      case HeaderCheck::NotDatabase: why = "not an SQLite database"; return OpenStatus::Damaged;
      case HeaderCheck::NotRegular: why = "it is not a regular file"; return OpenStatus::Failed;
      case HeaderCheck::NoHeader:
      case HeaderCheck::Database: break;
    }
  }
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           nullptr);
  db_.reset(raw);
  auto fail = [&](int code) {
    why = Describe(db_.get(), code);
    const OpenStatus status = IsDamageCode(code) ? OpenStatus::Damaged : OpenStatus::Failed;
    statements_ = {};
    db_.reset();
    return status;
  };
  if (rc != SQLITE_OK) return fail(rc);
  if (file && sqlite3_db_readonly(db_.get(), "main") == 1) {
    why = "the file is read-only";
    db_.reset();
    return OpenStatus::Failed;
  }
  sqlite3_busy_timeout(db_.get(), 2000);

  if (file) {
    // Until the file is known good and fully set up, closing must neither checkpoint the WAL
    // into it nor delete the WAL: a damaged profile is moved aside exactly as it was found.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::string check;
    if ((rc = RunSql(db_.get(), "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc);
    if (check != "ok") {
      why = "quick_check: " + check;
      db_.reset();
      return OpenStatus::Damaged;
    }
    std::string mode;
    if ((rc = RunSql(db_.get(), "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return fail(rc);
    if (mode != "wal") Log::Warning("Profile {}: journal mode is {}, not WAL", PathForLog(target), mode);
    if ((rc = RunSql(db_.get(), "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc);
  }
  if ((rc = RunSql(db_.get(), kCreateTable)) != SQLITE_OK) return fail(rc);

  auto prepare = [&](SqliteStatement& out, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    const int result =
        sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    out.reset(stmt);
    return result;
  };
  if ((rc = prepare(statements_.select,
                    "SELECT value FROM profile WHERE key = ?1 AND kind = ?2")) != SQLITE_OK ||
      (rc = prepare(statements_.exists, "SELECT 1 FROM profile WHERE key = ?1")) != SQLITE_OK ||
      (rc = prepare(statements_.upsert,
                    "INSERT INTO profile (key, kind, value) VALUES (?1, ?2, ?3)"
                    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind,"
                    " value = excluded.value")) != SQLITE_OK ||
      (rc = prepare(statements_.remove, "DELETE FROM profile WHERE key = ?1")) != SQLITE_OK ||
      (rc = prepare(statements_.removeAll, "DELETE FROM profile")) != SQLITE_OK) {
    return fail(rc);
  }
  if (file) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return OpenStatus::Ok;
}

void ProfileStore::OpenFile() {
  std::string why;
  OpenStatus status = OpenStatus::Failed;
  if (EnsureParentDirectory(path_, why)) {
    if (auto reason = NonRegularReason(path_)) {
      why = std::move(*reason);
    } else {
      switch (lock_.Acquire(path_, why)) {
        case ProfileLock::Result::HeldElsewhere: OpenCopyOf(path_); return;
        case ProfileLock::Result::Failed: break;
        case ProfileLock::Result::Acquired: status = OpenConnection(path_, true, why); break;
      }
    }
  }
  if (status == OpenStatus::Damaged) {
    std::string moveError;
    if (const auto aside = MoveDatabaseAside(path_, moveError)) {
      Log::Error("Profile {} is damaged ({}); moved it to {} and started a fresh profile", PathForLog(path_),
                 PrintableForLog(why), PathForLog(*aside));
      status = OpenConnection(path_, true, why);
    } else {
      why += "; " + moveError;
      status = OpenStatus::Failed;
    }
  }
  if (status != OpenStatus::Ok) {
    lock_.Release();
    RaiseNotice(kCannotUseNotice);
    Log::Error("Cannot open profile {} ({}); using an in-memory profile, progress will not be saved",
               PathForLog(path_), PathForLog(why));
    OpenMemory();
  }
}

void ProfileStore::OpenMemory() {
  inMemory_ = true;
  std::string why;
  if (OpenConnection(std::string(kMemoryPath), false, why) != OpenStatus::Ok) {
    Log::Error("Cannot open an in-memory profile ({}); values will not be kept", PrintableForLog(why));
  }
}

void ProfileStore::OpenCopyOf(const std::string& source) {
  OpenMemory();
  std::string why;
  const int copied = CopyRowsFrom(source, why);
  RaiseNotice(kInUseNotice);
  if (copied < 0) {
    Log::Warning("Profile {} is in use by another running game and cannot be read ({}); playing on an empty "
                 "in-memory profile, progress made here will not be saved",
                 PathForLog(source), PrintableForLog(why));
    return;
  }
  Log::Warning("Profile {} is in use by another running game; playing on an in-memory copy of it, progress "
               "made here will not be saved",
               PathForLog(source));
  Log::Debug("Profile {}: copied {} values into memory", PathForLog(source), copied);
}

int ProfileStore::CopyRowsFrom(const std::string& source, std::string& why) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(source.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  SqliteDb from(raw);
  if (rc != SQLITE_OK) {
    why = Describe(from.get(), rc);
    return -1;
  }
  sqlite3_db_config(from.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(from.get(), 2000);
  sqlite3_stmt* rawRows = nullptr;
  if (sqlite3_prepare_v2(from.get(), "SELECT key, kind, value FROM profile", -1, &rawRows, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(from.get());
    return -1;
  }
  SqliteStatement rows(rawRows);
  sqlite3_stmt* upsert = statements_.upsert.get();
  if (!upsert) {
    why = "no in-memory profile";
    return -1;
  }
  RunSql(db_.get(), "BEGIN");
  int copied = 0;
  int step;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    StatementReset reset(upsert);
    for (int column = 0; column < 3; ++column) {
      sqlite3_bind_value(upsert, column + 1, sqlite3_column_value(rows.get(), column));
    }
    if (sqlite3_step(upsert) == SQLITE_DONE) ++copied;
  }
  if (step != SQLITE_DONE) {
    why = sqlite3_errmsg(from.get());
    RunSql(db_.get(), "ROLLBACK");
    return -1;
  }
  RunSql(db_.get(), "COMMIT");
  return copied;
}

std::string ProfileStore::TakePlayerNotice() {
  std::lock_guard lock(mutex_);
  return std::exchange(notice_, {});
}

void ProfileStore::RaiseNotice(std::string_view text) {
  if (noticeRaised_) return;
  noticeRaised_ = true;
  notice_ = text;
}

sqlite3_stmt* ProfileStore::FindValue(std::string_view key, std::string_view kind) const {
  sqlite3_stmt* stmt = statements_.select.get();
  if (!stmt) return nullptr;
  BindText(stmt, 1, key);
  BindText(stmt, 2, kind);
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL) return stmt;
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    Log::Error("Profile {}: cannot read \"{}\": {}", PathForLog(path_), PrintableForLog(key),
               sqlite3_errmsg(db_.get()));
  }
  sqlite3_reset(stmt);
  return nullptr;
}

int ProfileStore::GetInt(std::string_view key, int def) const {
  std::lock_guard lock(mutex_);
  if (const PendingValue* pending = pending_.Find(key)) {
    const int* value = std::get_if<int>(pending);
    return value ? *value : def;
  }
  sqlite3_stmt* row = FindValue(key, kInt);
  if (!row) return def;
  StatementReset reset(row);
  // sqlite3_column_int keeps the low 32 bits of a wider value; clamp it instead.
  const int64_t value = sqlite3_column_int64(row, 0);
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float ProfileStore::GetFloat(std::string_view key, float def) const {
  std::lock_guard lock(mutex_);
  if (const PendingValue* pending = pending_.Find(key)) {
    const float* value = std::get_if<float>(pending);
    return value ? *value : def;
  }
  sqlite3_stmt* row = FindValue(key, kFloat);
  if (!row) return def;
  StatementReset reset(row);
  return static_cast<float>(sqlite3_column_double(row, 0));
}

std::string ProfileStore::GetString(std::string_view key, std::string_view def) const {
  std::lock_guard lock(mutex_);
  if (const PendingValue* pending = pending_.Find(key)) {
    const std::string* value = std::get_if<std::string>(pending);
    return value ? *value : std::string(def);
  }
  sqlite3_stmt* row = FindValue(key, kString);
  if (!row) return std::string(def);
  StatementReset reset(row);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
  const int size = sqlite3_column_bytes(row, 0);
  return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

bool ProfileStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  if (const PendingValue* pending = pending_.Find(key)) {
    return !std::holds_alternative<std::monostate>(*pending);
  }
  sqlite3_stmt* stmt = statements_.exists.get();
  if (!stmt) return false;
  StatementReset reset(stmt);
  BindText(stmt, 1, key);
  return sqlite3_step(stmt) == SQLITE_ROW;
}

bool ProfileStore::SetInt(std::string_view key, int value) { return Write(key, value); }
bool ProfileStore::SetFloat(std::string_view key, float value) { return Write(key, value); }
bool ProfileStore::SetString(std::string_view key, std::string_view value) { return Write(key, std::string(value)); }
bool ProfileStore::DeleteKey(std::string_view key) { return Write(key, std::monostate{}); }

bool ProfileStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  if (pending_.empty()) {
    if (Step(statements_.removeAll.get())) return true;
    pending_.DeleteAll();
    ReportUnsaved("the deletion of every key");
    return false;
  }
  pending_.DeleteAll();
  return CommitPending();
}

bool ProfileStore::RetryPendingWrites() {
  std::lock_guard lock(mutex_);
  return pending_.empty() || CommitPending();
}

bool ProfileStore::HasUnsavedWrites() const {
  std::lock_guard lock(mutex_);
  return !pending_.empty();
}

bool ProfileStore::Write(std::string_view key, PendingValue value) {
  std::lock_guard lock(mutex_);
  if (pending_.empty()) {
    if (Apply(key, value)) return true;
    ReportUnsaved(fmt::format("\"{}\"", PrintableForLog(key)));
    pending_.Set(key, std::move(value));
    return false;
  }
  // Earlier writes are still waiting: this one goes with them, in one transaction.
  pending_.Set(key, std::move(value));
  return CommitPending();
}

bool ProfileStore::Apply(std::string_view key, const PendingValue& value) {
  if (std::holds_alternative<std::monostate>(value)) {
    sqlite3_stmt* stmt = statements_.remove.get();
    if (stmt) BindText(stmt, 1, key);
    return Step(stmt);
  }
  sqlite3_stmt* stmt = statements_.upsert.get();
  if (!stmt) return false;
  BindText(stmt, 1, key);
  if (const int* i = std::get_if<int>(&value)) {
    BindText(stmt, 2, kInt);
    sqlite3_bind_int(stmt, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    BindText(stmt, 2, kFloat);
    sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
  } else {
    BindText(stmt, 2, kString);
    BindText(stmt, 3, std::get<std::string>(value));
  }
  return Step(stmt);
}

bool ProfileStore::Step(sqlite3_stmt* stmt) {
  if (!stmt) return false;
  StatementReset reset(stmt);
  return sqlite3_step(stmt) == SQLITE_DONE;
}

std::string ProfileStore::EndFailedWrite() {
  sqlite3* db = db_.get();
  if (!db) return "no database";
  std::string why = sqlite3_errmsg(db);
  // A full disk or an I/O error may leave the transaction open; nothing of it must stay.
  if (!sqlite3_get_autocommit(db)) RunSql(db, "ROLLBACK");
  return why;
}

bool ProfileStore::CommitPending() {
  sqlite3* db = db_.get();
  bool ok = db && RunSql(db, "BEGIN IMMEDIATE") == SQLITE_OK;
  if (ok && pending_.clearsAll()) ok = Step(statements_.removeAll.get());
  for (auto it = pending_.values().begin(); ok && it != pending_.values().end(); ++it) {
    ok = Apply(it->first, it->second);
  }
  if (ok) ok = RunSql(db, "COMMIT") == SQLITE_OK;
  if (!ok) {
    const std::string why = EndFailedWrite();
    Log::Debug("Profile {}: still cannot save {} values ({})", PathForLog(path_), pending_.size(), why);
    return false;
  }
  Log::Info("Profile {}: saved the {} values that could not be written before", PathForLog(path_), pending_.size());
  pending_.Clear();
  return true;
}

void ProfileStore::ReportUnsaved(std::string_view what) {
  const std::string why = EndFailedWrite();
  RaiseNotice(kUnsavedNotice);
  Log::Error("Profile {}: cannot save {} ({}); keeping unsaved values in memory and trying again",
             PathForLog(path_), what, why);
}

namespace {
std::mutex gInstanceMutex;
std::unique_ptr<ProfileStore> gInstance;
}  // namespace

ProfileStore& ProfileStore::Instance() {
  std::lock_guard lock(gInstanceMutex);
  if (!gInstance) gInstance = std::make_unique<ProfileStore>(ResolvePath(std::nullopt));
  return *gInstance;
}

ProfileStore* ProfileStore::InstanceIfOpen() {
  std::lock_guard lock(gInstanceMutex);
  return gInstance.get();
}

void ProfileStore::Open(std::string path) {
  std::lock_guard lock(gInstanceMutex);
  gInstance.reset();
  gInstance = std::make_unique<ProfileStore>(std::move(path));
}

void ProfileStore::Close() {
  std::lock_guard lock(gInstanceMutex);
  gInstance.reset();
}

}  // namespace sc
