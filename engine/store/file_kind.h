#pragma once
// What lies at a profile path before SQLite is let near it: only regular files (or nothing) are
// databases. A FIFO would block a reader forever, and a device or socket is no place for one.
#include <optional>
#include <string>

namespace sc {

// "a FIFO", "a directory", "a character device"... when `path` (symlinks followed) exists and is
// not a regular file; nullopt for a regular file or nothing at all.
std::optional<std::string> NonRegularFileKind(const std::string& path);

enum class HeaderCheck {
  NoHeader,     // missing, empty or unreadable: nothing says it is damaged (SQLite reports the rest)
  Database,     // starts with SQLite's magic
  NotDatabase,  // anything else
  NotRegular,   // replaced by something that is not a regular file since it was looked at
};

// Reads the first bytes of `path` without blocking and without following it into a non-file.
HeaderCheck CheckDatabaseHeader(const std::string& path);

}  // namespace sc
