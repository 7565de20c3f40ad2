#pragma once
// One running game per profile: an advisory lock (flock) on "<database>.lock" beside the
// database, taken before the database is opened and held until the store closes. The lock file
// sits beside the file SQLite really opens (symlinks resolved), so two paths to one database
// share it. The kernel drops the lock when its process ends, however it ends: a killed game
// never leaves its profile locked. The empty lock file itself stays; only the lock matters.
#include <string>

namespace sc {

class ProfileLock {
 public:
  enum class Result {
    Acquired,       // this store may write the database
    HeldElsewhere,  // another store (in this or another process) has it
    Failed,         // the lock file cannot be used; `why` says what went wrong
  };

  ProfileLock() = default;
  ~ProfileLock() { Release(); }
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  static std::string LockPathFor(const std::string& databasePath);

  // Takes the lock without waiting. A file system without advisory locks counts as acquired.
  Result Acquire(const std::string& databasePath, std::string& why);
  void Release();

 private:
  int fd_ = -1;
};

}  // namespace sc
