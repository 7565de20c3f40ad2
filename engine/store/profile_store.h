#pragma once
// The player's persistent profile: typed key -> value pairs in an SQLite database.
//
// Every Set* is committed before it returns (WAL journal, synchronous=NORMAL: a set that returned
// true survives the process being killed); one the disk refuses stays in memory, where reads see
// it, until a retry commits it. Int, float and string values are kept apart: reading a key
// through an accessor of another type returns the caller's default. A damaged file is moved aside
// and a fresh profile started; a location that cannot be opened at all gives an in-memory
// profile, so the game always has a working store. One store at a time writes a file: a second
// store on it (another game, or a second open in this one) plays on an in-memory copy read once
// at open and never written back (ProfileLock). No method throws.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/pending_writes.h"
#include "engine/store/profile_lock.h"
#include "engine/store/sqlite_handles.h"

namespace sc {

class ProfileStore {
 public:
  // Path that opens a private in-memory profile (nothing persists, nothing is logged).
  static constexpr std::string_view kMemoryPath = ":memory:";

  explicit ProfileStore(std::string path);
  ~ProfileStore();
  ProfileStore(const ProfileStore&) = delete;
  ProfileStore& operator=(const ProfileStore&) = delete;

  int GetInt(std::string_view key, int def) const;
  float GetFloat(std::string_view key, float def) const;
  std::string GetString(std::string_view key, std::string_view def) const;

  // Each returns true when the write was committed. A write the database refuses (a full disk,
  // an I/O error) returns false but is not lost: it is kept in memory, where every read sees it,
  // and goes to the database with the next write or RetryPendingWrites(). The first failure of a
  // run is logged as an error and raises the player notice.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);

  // True when the key holds a value of any type.
  bool HasKey(std::string_view key) const;
  // Like the Set*s: true when committed, else kept in memory and retried.
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  // Commits the writes kept in memory, all in one transaction; true when none is left.
  bool RetryPendingWrites();
  bool HasUnsavedWrites() const;
  // Transactions committed to the file so far; a change tells that the file has new writes.
  uint64_t commitCount() const;

  // The path this store was asked to open.
  const std::string& path() const { return path_; }
  // True when the values live only in memory (asked for, the file could not be used, or another
  // store holds it).
  bool IsInMemory() const { return inMemory_; }

  // A line for the player, given once per store: why progress is not being saved (the file
  // cannot be used, another game holds it, or writes fail). Empty when there is none or it was
  // taken.
  std::string TakePlayerNotice();

  // "profile.db" in the writable data folder (PlatformFiles::DataDir, which creates the folder).
  static std::string DefaultPath();
  // The --profile value if given, else $SCOPECLAW_PROFILE, else DefaultPath().
  static std::string ResolvePath(std::optional<std::string> cliProfilePath);

  // The process-wide profile. Instance() opens ResolvePath({}) the first time if Open() was not
  // called. Open() replaces the current profile and Close() closes it; references obtained from
  // Instance() must not be kept across either.
  static ProfileStore& Instance();
  // The process-wide profile if one is open, else null; never opens one.
  static ProfileStore* InstanceIfOpen();
  static void Open(std::string path);
  static void Close();

 private:
  enum class OpenStatus { Ok, Damaged, Failed };
  struct Statements {
    SqliteStatement select;
    SqliteStatement exists;
    SqliteStatement upsert;
    SqliteStatement remove;
    SqliteStatement removeAll;
  };

  OpenStatus OpenConnection(const std::string& target, bool file, std::string& why);
  void OpenFile();
  void OpenMemory();
  // An in-memory profile holding the rows of `source`, which another store holds.
  void OpenCopyOf(const std::string& source);
  // Copies every row of the database at `source` (opened read-only) into this connection;
  // returns how many, or -1 (with `why`) when it cannot be read.
  int CopyRowsFrom(const std::string& source, std::string& why);
  void RaiseNotice(std::string_view text);
  // Writes one value (a deletion for monostate): at once, or with the writes still waiting.
  bool Write(std::string_view key, PendingValue value);
  // Binds and steps the upsert or delete for one value.
  bool Apply(std::string_view key, const PendingValue& value);
  // Steps a bound write statement to completion and resets it.
  bool Step(sqlite3_stmt* stmt);
  // After a failed write: SQLite's reason, with any transaction left open rolled back.
  std::string EndFailedWrite();
  // Replays the pending writes in one transaction and forgets them once committed.
  bool CommitPending();
  // Logs the first refused write of a run (`what`: the quoted key, or the DeleteAll).
  void ReportUnsaved(std::string_view what);
  // Steps the select statement for key/kind; returns it positioned on the row, or null.
  sqlite3_stmt* FindValue(std::string_view key, std::string_view kind) const;

  std::string path_;
  bool inMemory_ = false;
  std::string notice_;
  bool noticeRaised_ = false;
  mutable std::mutex mutex_;
  ProfileLock lock_;  // released after the connection closes
  SqliteDb db_;
  Statements statements_;
  PendingWrites pending_;
  uint64_t commits_ = 0;
};

}  // namespace sc
