// Reads, writes and the writes kept in memory; opening is in profile_open.cpp.
#include "engine/store/profile_store.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <variant>

#include "engine/core/log.h"
#include "engine/store/store_sql.h"

namespace sc {
namespace {

// These words are stored in the kind column and matched by reads, so changing one would hide the
// values saved under it.
constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";

constexpr std::string_view kUnsavedNotice =
    "Progress cannot be saved right now (is the disk full?). It is kept and saved when there is room.";

}  // namespace

ProfileStore::ProfileStore(std::string path) : path_(std::move(path)) {
  if (path_ == kMemoryPath) {
    OpenMemory();
  } else {
    OpenFile();
  }
}

// Makes a last attempt to save what is pending, which needs the statements and connection released
// below.
ProfileStore::~ProfileStore() {
  if (!pending_.empty() && !CommitPending()) {
    Log::Error("Profile {}: closed with {} values that could not be saved", PathForLog(path_), pending_.size());
  }
  statements_ = {};
  db_.reset();
}

std::string ProfileStore::TakePlayerNotice() {
  std::lock_guard lock(mutex_);
  // Leaves the notice empty, so the player is told once.
  return std::exchange(notice_, {});
}

void ProfileStore::RaiseNotice(std::string_view text) {
  // noticeRaised_ stays set after the notice is taken, so the first notice is the only one a store
  // gives. After the one about a profile in use, a later failed write raises none.
  if (noticeRaised_) return;
  noticeRaised_ = true;
  notice_ = text;
}

// Returns the select stopped on its row, which the caller must read and then reset, or null with
// the statement already reset. A key stored under another kind gives no row, so GetInt on a float
// yields the default.
sqlite3_stmt* ProfileStore::FindValue(std::string_view key, std::string_view kind) const {
  sqlite3_stmt* stmt = statements_.select.get();
  if (!stmt) return nullptr;
  BindText(stmt, 1, key);
  BindText(stmt, 2, kind);
  const int rc = sqlite3_step(stmt);
  // A NULL value counts as a missing key.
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
  // A pending entry overrides the database even when it is a deletion or another type: with 5
  // stored and a deletion pending, the result is def, not 5.
  if (const PendingValue* pending = pending_.Find(key)) {
    const int* value = std::get_if<int>(pending);
    return value ? *value : def;
  }
  sqlite3_stmt* row = FindValue(key, kInt);
  if (!row) return def;
  StatementReset reset(row);
  // sqlite3_column_int keeps the low 32 bits of a wider value; clamp it instead.
  const int64_t value = sqlite3_column_int64(row, 0);
  // With a 32-bit int, a stored 3000000000 comes back as 2147483647 instead of turning negative.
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
  // Asked after the text, so it counts the bytes of that UTF-8 form. Using the length keeps any
  // NUL inside the string.
  const int size = sqlite3_column_bytes(row, 0);
  return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

bool ProfileStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  if (const PendingValue* pending = pending_.Find(key)) {
    // A key of any kind counts, but a pending deletion hides one still in the database.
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
    if (Step(statements_.removeAll.get())) {
      ++commits_;
      return true;
    }
    pending_.DeleteAll();
    ReportUnsaved("the deletion of every key");
    return false;
  }
  // Drops the values queued so far, since the deletion comes after them, and tries to commit at
  // once.
  pending_.DeleteAll();
  return CommitPending();
}

bool ProfileStore::RetryPendingWrites() {
  std::lock_guard lock(mutex_);
  return pending_.empty() || CommitPending();
}

uint64_t ProfileStore::commitCount() const {
  std::lock_guard lock(mutex_);
  return commits_;
}

bool ProfileStore::HasUnsavedWrites() const {
  std::lock_guard lock(mutex_);
  return !pending_.empty();
}

// Returns true once the value is in the database. False means it is held in memory, where the
// getters still find it, until a later write or retry succeeds.
bool ProfileStore::Write(std::string_view key, PendingValue value) {
  std::lock_guard lock(mutex_);
  if (pending_.empty()) {
    if (Apply(key, value)) {
      ++commits_;
      return true;
    }
    ReportUnsaved(fmt::format("\"{}\"", PrintableForLog(key)));
    pending_.Set(key, std::move(value));
    return false;
  }
  // Earlier writes are still waiting: this one goes with them, in one transaction.
  pending_.Set(key, std::move(value));
  return CommitPending();
}

// Starts no transaction: called from Write it commits by itself, and from CommitPending it joins
// the one already open.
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
    // Every finite float is exact as a double, so GetFloat gives back the same number.
    sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
  } else {
    BindText(stmt, 2, kString);
    BindText(stmt, 3, std::get<std::string>(value));
  }
  return Step(stmt);
}

bool ProfileStore::Step(sqlite3_stmt* stmt) {
  // Without a connection the statements are null, which counts as a failed write.
  if (!stmt) return false;
  StatementReset reset(stmt);
  return sqlite3_step(stmt) == SQLITE_DONE;
}

std::string ProfileStore::EndFailedWrite() {
  sqlite3* db = db_.get();
  if (!db) return "no database";
  // Read before the rollback, which would replace the message.
  std::string why = sqlite3_errmsg(db);
  // A full disk or an I/O error may leave the transaction open; nothing of it must stay.
  if (!sqlite3_get_autocommit(db)) RunSql(db, "ROLLBACK");
  return why;
}

// Saves everything pending in one transaction, or nothing. The first failure skips the remaining
// steps, and the pending writes are cleared only after COMMIT succeeds, so a failed attempt can be
// repeated.
bool ProfileStore::CommitPending() {
  sqlite3* db = db_.get();
  // IMMEDIATE takes the write lock now, so a busy database is found out before any change is made.
  bool ok = db && RunSql(db, "BEGIN IMMEDIATE") == SQLITE_OK;
  // The deletion must run first: the waiting values were set after it and would be lost otherwise.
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
  // Counts transactions, not values: three waiting values add 1.
  ++commits_;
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

// Opens the store on first use if Open has not been called. The mutex guards the pointer, not the
// store's use: the reference is valid only until Open or Close.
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
  // The old store must go first, to save its pending writes and release its lock. If the same path
  // were opened before that, the new store would find the profile held and play on a copy.
  gInstance.reset();
  gInstance = std::make_unique<ProfileStore>(std::move(path));
}

void ProfileStore::Close() {
  std::lock_guard lock(gInstanceMutex);
  gInstance.reset();
}

}  // namespace sc
