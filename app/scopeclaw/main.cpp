// Scope & Claw: the game, in a window or headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/scopeclaw/app_options.h"
#include "app/scopeclaw/game_app.h"

int main(int argc, char** argv) {
  // Skips argv[0], which ParseOptions would reject as an unknown option.
  std::vector<std::string> args(argv + 1, argv + argc);
  scopeclaw::ParseResult parsed = scopeclaw::ParseOptions(args);
  // Errors are handled before help: "--help" beside a bad option prints to stderr and exits with
  // 2.
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "scopeclaw: %s\n%s", parsed.error.c_str(), scopeclaw::Usage().c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(scopeclaw::Usage().c_str(), stdout);
    return 0;
  }
  return scopeclaw::RunGame(parsed.options);
}
