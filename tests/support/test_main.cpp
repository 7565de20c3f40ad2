#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/random.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Quiet by default; SC_TEST_LOG=1 shows every line.
  const char* verbose = std::getenv("SC_TEST_LOG");
  if (!verbose || std::string(verbose) != "1") sc::Log::SetMinimumLevel(sc::LogLevel::Warning);
  sc::Random::Seed(1);
  return RUN_ALL_TESTS();
}
