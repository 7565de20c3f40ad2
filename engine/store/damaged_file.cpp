/*
 * Picks an unused name and renames a database and its companions to it as a set. SQLite finds
 * companions by the database's name, so each keeps its suffix after the new name, and a candidate
 * is refused if even a leftover companion has it.
 */
#include "engine/store/damaged_file.h"

#include <filesystem>
#include <system_error>

namespace sc {
namespace {

bool Exists(const std::string& path) {
  std::error_code ec;
  // Looks at the link itself, so a dangling symlink also counts as a name in use.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

bool AnyExists(const std::string& base) {
  if (Exists(base)) return true;
  for (std::string_view suffix : kCompanionSuffixes) {
    if (Exists(base + std::string(suffix))) return true;
  }
  return false;
}

bool Rename(const std::string& from, const std::string& to, std::string& error) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (ec) error = "cannot rename " + from + " to " + to + ": " + ec.message();
  return !ec;
}

}  // namespace

std::string NextAsidePath(const std::string& path) {
  for (int n = 1;; ++n) {
    std::string candidate = path + ".corrupt-" + std::to_string(n);
    if (!AnyExists(candidate)) return candidate;
  }
}

std::optional<std::string> MoveDatabaseAside(const std::string& path, std::string& error) {
  const std::string aside = NextAsidePath(path);
  if (!Rename(path, aside, error)) return std::nullopt;
  for (std::string_view suffix : kCompanionSuffixes) {
    const std::string companion = path + std::string(suffix);
    // Companions are optional, so a missing one is skipped and is no failure.
    if (Exists(companion) && !Rename(companion, aside + std::string(suffix), error)) {
      return std::nullopt;
    }
  }
  return aside;
}

}  // namespace sc
