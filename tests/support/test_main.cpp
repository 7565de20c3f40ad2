#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/random.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Warnings and errors only on the console; SC_TEST_LOG=1 shows every line. Captures hear all.
  const char* verbose = std::getenv("SC_TEST_LOG");
  const bool all = verbose && std::string(verbose) == "1";
  sc::Log::SetMinimumLevel(all ? sc::LogLevel::Debug : sc::LogLevel::Warning);
  sc::Random::Seed(1);
  return RUN_ALL_TESTS();
}
