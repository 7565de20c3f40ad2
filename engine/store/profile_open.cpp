// How a profile store gets its connection: the checks on the file, the lock, damage handling,
// and the in-memory profiles used when the file cannot be written.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/store/damaged_file.h"
#include "engine/store/file_kind.h"
#include "engine/store/profile_store.h"
#include "engine/store/store_sql.h"

namespace sc {
namespace {

constexpr std::string_view kCannotUseNotice =
    "The profile cannot be used: progress in this game will not be saved.";
constexpr std::string_view kInUseNotice =
    "This profile is open in another game: progress made here will not be saved.";

// kind is "int", "float" or "string"; reads match it, which keeps the types apart. (No CHECK
// on kind: an IN-list constraint builds an ephemeral table on every write, doubling its cost.)
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS profile ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL,"
    " value"
    ") WITHOUT ROWID";

// Extended codes keep the primary one in their low byte: SQLITE_CORRUPT_INDEX, 779, masks to 11,
// SQLITE_CORRUPT.
bool IsDamageCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Describe(sqlite3* db, int rc) {
  // The connection's message is more specific; without a handle only the code's general text is
  // left.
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

// A bare file name has no parent and needs no directory.
bool EnsureParentDirectory(const std::string& path, std::string& why) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (parent.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(parent, ec);
  if (ec) why = "cannot create directory " + parent.string() + ": " + ec.message();
  return !ec;
}

}  // namespace

// Opens target and leaves the store ready only on Ok; any other status leaves neither connection
// nor statements behind, so the caller may rename the file or open another. Damaged is the one
// status that leads OpenFile to move the file aside. With file false, the checks that concern a
// file on disk are skipped.
ProfileStore::OpenStatus ProfileStore::OpenConnection(const std::string& target, bool file,
                                                      std::string& why) {
  // Statements belong to their connection, so they go first.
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
  // SQLite can hand back a handle even when the open fails. Owning it before rc is tested gets it
  // closed and lets fail read its message.
  db_.reset(raw);
  auto fail = [&](int code) {
    why = Describe(db_.get(), code);
    const OpenStatus status = IsDamageCode(code) ? OpenStatus::Damaged : OpenStatus::Failed;
    statements_ = {};
    db_.reset();
    return status;
  };
  if (rc != SQLITE_OK) return fail(rc);
  // SQLite falls back to read-only when the system refuses writing, and still returns SQLITE_OK.
  // There is no error code to describe, so this does not go through fail.
  if (file && sqlite3_db_readonly(db_.get(), "main") == 1) {
    why = "the file is read-only";
    db_.reset();
    return OpenStatus::Failed;
  }
  // Waits up to 2 seconds for another connection's lock before a call gives up as busy.
  sqlite3_busy_timeout(db_.get(), 2000);

  if (file) {
    // Until the file is known good and fully set up, closing must neither checkpoint the WAL
    // into it nor delete the WAL: a damaged profile is moved aside exactly as it was found.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::string check;
    if ((rc = RunSql(db_.get(), "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc);
    // The check reports damage as result text while the statement itself succeeds, so both the
    // code and the text are tested.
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
    // Takes ownership before the result is looked at, so fail can release whatever was prepared.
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
  // All checks and setup have passed: closing may checkpoint the WAL again.
  if (file) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return OpenStatus::Ok;
}

// Goes from the directory to the file kinds, the lock and then the connection. The directory comes
// first because the lock file is created in it. status starts as Failed, so a stop at any step
// before the connection ends in the in-memory profile below.
void ProfileStore::OpenFile() {
  std::string why;
  OpenStatus status = OpenStatus::Failed;
  if (EnsureParentDirectory(path_, why)) {
    if (auto reason = NonRegularReason(path_)) {
      why = std::move(*reason);
    } else {
      switch (lock_.Acquire(path_, why)) {
        // Leaves at once, so the other game's file is only read and the notice is the one about a
        // profile in use.
        case ProfileLock::Result::HeldElsewhere: OpenCopyOf(path_); return;
        case ProfileLock::Result::Failed: break;
        case ProfileLock::Result::Acquired: status = OpenConnection(path_, true, why); break;
      }
    }
  }
  // Only reached with the lock held and the connection already closed, so the files can be
  // renamed. The path is then free and the second open creates a new database; if that fails too,
  // the in-memory profile takes over.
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
    // The in-memory profile does not need the file, so another game may have it.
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
  // If even this fails there are no statements: database reads give defaults, and writes stay
  // among the pending ones.
  if (OpenConnection(std::string(kMemoryPath), false, why) != OpenStatus::Ok) {
    Log::Error("Cannot open an in-memory profile ({}); values will not be kept", PrintableForLog(why));
  }
}

void ProfileStore::OpenCopyOf(const std::string& source) {
  // Must come first: CopyRowsFrom writes through the in-memory connection's upsert.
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

// Returns the number of rows copied, or -1 with why set. The source is opened read-only, so a
// missing file is not created.
int ProfileStore::CopyRowsFrom(const std::string& source, std::string& why) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(source.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  SqliteDb from(raw);
  if (rc != SQLITE_OK) {
    why = Describe(from.get(), rc);
    return -1;
  }
  // The WAL belongs to the game that holds the profile, so closing this connection must not
  // checkpoint it.
  sqlite3_db_config(from.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(from.get(), 2000);
  sqlite3_stmt* rawRows = nullptr;
  if (sqlite3_prepare_v2(from.get(), "SELECT key, kind, value FROM profile", -1, &rawRows, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(from.get());
    return -1;
  }
  // Declared after from, so it is released before its connection.
  SqliteStatement rows(rawRows);
  sqlite3_stmt* upsert = statements_.upsert.get();
  if (!upsert) {
    why = "no in-memory profile";
    return -1;
  }
  // One transaction makes the copy all or nothing: a read that fails midway is rolled back.
  RunSql(db_.get(), "BEGIN");
  int copied = 0;
  int step;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    StatementReset reset(upsert);
    for (int column = 0; column < 3; ++column) {
      // The select lists its columns in the order of the upsert's parameters. Columns count from 0
      // and parameters from 1, so column 2, the value, goes to ?3 and keeps its stored type.
      sqlite3_bind_value(upsert, column + 1, sqlite3_column_value(rows.get(), column));
    }
    if (sqlite3_step(upsert) == SQLITE_DONE) ++copied;
  }
  // The loop ends on any code but SQLITE_ROW; only SQLITE_DONE means that every row was read.
  if (step != SQLITE_DONE) {
    why = sqlite3_errmsg(from.get());
    RunSql(db_.get(), "ROLLBACK");
    return -1;
  }
  RunSql(db_.get(), "COMMIT");
  return copied;
}

}  // namespace sc
