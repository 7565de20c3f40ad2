#include "engine/store/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace sc {

std::string ProfileLock::LockPathFor(const std::string& databasePath) {
  std::error_code ec;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(databasePath, ec);
  return (ec ? databasePath : resolved.string()) + ".lock";
}

ProfileLock::Result ProfileLock::Acquire(const std::string& databasePath, std::string& why) {
  Release();
  const std::string lockPath = LockPathFor(databasePath);
  // Not through a planted symlink, never blocking on a FIFO, never kept by a started program.
  const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = "cannot open lock file " + lockPath + ": " + std::strerror(errno);
    return Result::Failed;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    why = "lock file " + lockPath + " is not a regular file";
    return Result::Failed;
  }
  int rc;
  do {
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0 && errno == EWOULDBLOCK) {
    close(fd);
    return Result::HeldElsewhere;
  }
  // Any other failure means the file system keeps no such locks: nothing to exclude with.
  fd_ = fd;
  return Result::Acquired;
}

void ProfileLock::Release() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace sc
