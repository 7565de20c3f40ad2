// Where the profile file lives.
#include <cstdlib>
#include <string>

#include "engine/platform/platform_files.h"
#include "engine/store/profile_store.h"

namespace sc {

std::string ProfileStore::DefaultPath() { return (PlatformFiles::DataDir() / "profile.db").string(); }

// The command line wins over the environment, and that over the default. An empty argument or
// variable counts as unset, so neither can yield an empty path.
std::string ProfileStore::ResolvePath(std::optional<std::string> cliProfilePath) {
  if (cliProfilePath && !cliProfilePath->empty()) return *cliProfilePath;
  if (const char* fromEnv = std::getenv("SCOPECLAW_PROFILE"); fromEnv && *fromEnv) return fromEnv;
  return DefaultPath();
}

}  // namespace sc
