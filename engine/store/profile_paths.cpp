// Where the profile file lives.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/store/profile_store.h"

namespace sc {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeDirectory() {
  if (std::string home = Env("HOME"); !home.empty()) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return ".";
}

}  // namespace

std::string ProfileStore::DefaultPath() {
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules require.
  std::string dataHome = Env("XDG_DATA_HOME");
  if (dataHome.empty() || dataHome.front() != '/') dataHome = HomeDirectory() + "/.local/share";
  return dataHome + "/scopeclaw/profile.db";
}

std::string ProfileStore::ResolvePath(std::optional<std::string> cliProfilePath) {
  if (cliProfilePath && !cliProfilePath->empty()) return *cliProfilePath;
  if (std::string fromEnv = Env("SCOPECLAW_PROFILE"); !fromEnv.empty()) return fromEnv;
  return DefaultPath();
}

}  // namespace sc
