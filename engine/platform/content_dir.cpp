/*
 * Finds the content folder by trying the environment variable, then the folders above the
 * executable, then those above the working directory. The first match wins; with none, an error is
 * logged and the path is empty.
 */
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/log_text.h"
#include "engine/platform/platform.h"

namespace sc {
namespace fs = std::filesystem;
namespace {

constexpr int kMaxLevelsUp = 8;

// The error_code overloads make a missing or unreadable folder count as false instead of throwing.
bool IsContentDir(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir, ec) && fs::is_directory(dir / "data", ec);
}

// Looks for start/content, then the same in each parent.
fs::path FindUpwards(fs::path start) {
  std::error_code ec;
  // Checks the start folder and up to eight parents, nine in all.
  for (int i = 0; i <= kMaxLevelsUp && !start.empty(); ++i) {
    if (IsContentDir(start / "content")) return fs::weakly_canonical(start / "content", ec);
    if (!start.has_parent_path() || start.parent_path() == start) break;
    start = start.parent_path();
  }
  return {};
}

}  // namespace

fs::path Platform::ContentDir() {
  std::error_code ec;
  if (const char* env = std::getenv("SCOPECLAW_CONTENT"); env && *env) {
    if (IsContentDir(env)) return fs::weakly_canonical(env, ec);
    Log::Warning("Platform: SCOPECLAW_CONTENT='{}' is not a content folder; searching instead", PrintableForLog(env));
  }
  // Where this link cannot be read, `ec` is set and the search moves on to the working directory.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && !exe.empty()) {
    if (fs::path found = FindUpwards(exe.parent_path()); !found.empty()) return found;
  }
  const fs::path cwd = fs::current_path(ec);
  if (!ec) {
    if (fs::path found = FindUpwards(cwd); !found.empty()) return found;
  }
  Log::Error("Platform: no content folder found (set SCOPECLAW_CONTENT)");
  return {};
}

}  // namespace sc
