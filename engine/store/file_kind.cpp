/*
 * Tells whether a path can hold an SQLite database, first by the kind of file and then by its
 * opening bytes. The second check looks at the file it has opened, not at the path again, so a
 * swap between the two calls is noticed.
 */
#include "engine/store/file_kind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace sc {

std::optional<std::string> NonRegularFileKind(const std::string& path) {
  std::error_code ec;
  using std::filesystem::file_type;
  switch (std::filesystem::status(path, ec).type()) {
    // A status that cannot be read counts as nothing there; the later open reports the trouble.
    case file_type::none:
    case file_type::not_found:
    case file_type::regular: return std::nullopt;
    case file_type::directory: return "a directory";
    case file_type::fifo: return "a FIFO";
    case file_type::socket: return "a socket";
    case file_type::character: return "a character device";
    case file_type::block: return "a block device";
    default: return "not a regular file";
  }
}

HeaderCheck CheckDatabaseHeader(const std::string& path) {
  // O_NONBLOCK: a FIFO swapped in after NonRegularFileKind must not block the open.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return HeaderCheck::NoHeader;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return HeaderCheck::NotRegular;
  }
  std::array<char, 16> header{};
  size_t got = 0;
  // A read may return fewer bytes than asked or be interrupted, so it repeats until 16 bytes or
  // the end. An empty file is NoHeader, one of 5 bytes NotDatabase.
  while (got < header.size()) {
    const ssize_t n = read(fd, header.data() + got, header.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  if (got == 0) return HeaderCheck::NoHeader;
  static constexpr char kMagic[] = "SQLite format 3";  // 15 characters and the terminating NUL
  return got == header.size() && std::equal(header.begin(), header.end(), kMagic) ? HeaderCheck::Database
                                                                                   : HeaderCheck::NotDatabase;
}

}  // namespace sc
