// Desktop files: content from folders on disk, the data folder under the XDG data home.
//
// Content is looked up in two folders, in this order:
//  1. the content folder: $SCOPECLAW_CONTENT, else the first "content" folder holding "data"
//     found from the executable's folder upwards, else from the working directory upwards;
//  2. the build's content folder: the nearest "content" folder above the executable that holds
//     "fonts" and no "data" (build/<preset>/content, where the build copies the fonts). An
//     installed game has one folder holding both.
#include <pwd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/detail/platform_files_port.h"
#include "engine/platform/platform_files.h"

namespace sc {
namespace fs = std::filesystem;
namespace {

constexpr int kMaxLevelsUp = 8;
constexpr const char* kContentFolderName = "content";

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool IsDirectory(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir, ec);
}

bool HoldsData(const fs::path& dir) { return IsDirectory(dir / "data"); }

bool IsBuildContent(const fs::path& dir) {
  return IsDirectory(dir / PlatformFiles::kFontFolder) && !HoldsData(dir);
}

// The nearest start/content, or the same in a parent, that `accept` takes.
template <class Accept>
fs::path FindUpwards(fs::path start, Accept accept) {
  std::error_code ec;
  for (int i = 0; i <= kMaxLevelsUp && !start.empty(); ++i) {
    const fs::path candidate = start / kContentFolderName;
    if (accept(candidate)) return fs::weakly_canonical(candidate, ec);
    if (!start.has_parent_path() || start.parent_path() == start) break;
    start = start.parent_path();
  }
  return {};
}

fs::path ExecutableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

fs::path AuthoredContentDir(const fs::path& exeDir) {
  std::error_code ec;
  if (const std::string env = Env("SCOPECLAW_CONTENT"); !env.empty()) {
    if (HoldsData(env)) return fs::weakly_canonical(env, ec);
    Log::Warning("Platform: SCOPECLAW_CONTENT='{}' is not a content folder; searching instead", PrintableForLog(env));
  }
  if (fs::path found = FindUpwards(exeDir, HoldsData); !found.empty()) return found;
  const fs::path cwd = fs::current_path(ec);
  if (!ec) return FindUpwards(cwd, HoldsData);
  return {};
}

std::vector<fs::path> ContentRoots() {
  const fs::path exeDir = ExecutableDir();
  std::vector<fs::path> roots;
  if (fs::path authored = AuthoredContentDir(exeDir); !authored.empty()) roots.push_back(std::move(authored));
  if (fs::path built = FindUpwards(exeDir, IsBuildContent); !built.empty()) roots.push_back(std::move(built));
  return roots;
}

std::string HomeDirectory() {
  if (std::string home = Env("HOME"); !home.empty()) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return ".";
}

}  // namespace

namespace detail {

FileRead ReadCheckedContentFile(std::string_view relativePath, size_t maxBytes) {
  const std::vector<fs::path> roots = ContentRoots();
  for (const fs::path& root : roots) {
    const fs::path file = root / relativePath;
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) return ReadWholeFile(file, relativePath, maxBytes);
  }
  FileRead missing;
  missing.error = std::string(relativePath) +
                  (roots.empty() ? ": no content folder found (set SCOPECLAW_CONTENT)" : ": no such content file");
  return missing;
}

}  // namespace detail

void PlatformFiles::PersistDataDir() {}

fs::path PlatformFiles::DataDir() {
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules require.
  std::string dataHome = Env("XDG_DATA_HOME");
  if (dataHome.empty() || dataHome.front() != '/') dataHome = HomeDirectory() + "/.local/share";
  const fs::path dir = fs::path(dataHome) / "scopeclaw";
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) Log::Error("Platform: cannot create the data folder '{}': {}", PrintableForLog(dir.string()), ec.message());
  return dir;
}

}  // namespace sc
