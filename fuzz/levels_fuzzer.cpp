// A level file through the level loader: read whole or rejected whole with a message, never an
// exception out of the loader.
#include "content/missions/level_loader.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sc::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const content::LevelLoadResult result = content::ParseLevels(sc::fuzz::AsText(data, size), "levels_fuzz.json");
  FUZZ_CHECK(result.ok() || result.file.levels.empty());
  return 0;
}
