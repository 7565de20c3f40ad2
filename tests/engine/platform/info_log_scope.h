#pragma once
// Lets info lines through to the log sink for one scope (tests run with warnings and up only),
// then restores the test runner's level.
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

namespace sc::test {

class InfoLogScope {
 public:
  InfoLogScope() { Log::SetMinimumLevel(LogLevel::Info); }
  ~InfoLogScope() {
    const char* verbose = std::getenv("SC_TEST_LOG");
    Log::SetMinimumLevel(verbose && std::string_view(verbose) == "1" ? LogLevel::Info : LogLevel::Warning);
  }
  InfoLogScope(const InfoLogScope&) = delete;
  InfoLogScope& operator=(const InfoLogScope&) = delete;
};

}  // namespace sc::test
