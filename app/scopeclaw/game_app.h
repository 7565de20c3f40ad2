#pragma once
#include "app/scopeclaw/app_options.h"

namespace scopeclaw {

// Sets up the world, the profile and the scene list, then runs headless or in a window.
// Returns the process exit code.
int RunGame(const AppOptions& options);

}  // namespace scopeclaw
