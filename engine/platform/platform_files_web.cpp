// Browser files: the content is preloaded into the page's memory file system at /content (the
// build packs content/data and the fonts into index.data); the data folder /profile is the
// browser's IndexedDB, mounted and read in before the game starts (web/index.html) and written
// back by PersistDataDir (a second call while a copy runs queues one more, so the last write
// is always saved).
#include <emscripten.h>

#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/detail/platform_files_port.h"
#include "engine/platform/platform_files.h"

namespace sc {
namespace fs = std::filesystem;
namespace {

constexpr const char* kContentRoot = "/content";
constexpr const char* kDataRoot = "/profile";

}  // namespace

namespace detail {

FileRead ReadCheckedContentFile(std::string_view relativePath, size_t maxBytes) {
  const fs::path file = fs::path(kContentRoot) / relativePath;
  std::error_code ec;
  if (fs::is_regular_file(file, ec)) return ReadWholeFile(file, relativePath, maxBytes);
  FileRead missing;
  missing.error = std::string(relativePath) + ": no such content file";
  return missing;
}

}  // namespace detail

fs::path PlatformFiles::DataDir() {
  const fs::path dir = kDataRoot;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) Log::Error("Platform: cannot create the data folder '{}': {}", dir.string(), ec.message());
  return dir;
}

// clang-format off
EM_JS(void, sc_persist_data_dir, (), {
  if (Module.scPersisting) { Module.scPersistAgain = true; return; }
  Module.scPersisting = true;
  FS.syncfs(false, function done(err) {
    if (err) console.warn('profile: cannot write to IndexedDB: ' + err);
    if (Module.scPersistAgain) {
      Module.scPersistAgain = false;
      FS.syncfs(false, done);
      return;
    }
    Module.scPersisting = false;
  });
});
// clang-format on

void PlatformFiles::PersistDataDir() { sc_persist_data_dir(); }

}  // namespace sc
