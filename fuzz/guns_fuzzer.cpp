// A gun catalogue through its reader: a catalogue whose gun n is entry n-1, within the armoury's
// size, or an error naming the file.
#include "content/guns/gun_catalogue.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sc::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const content::GunCatalogueLoad load = content::ParseGunCatalogue(sc::fuzz::AsText(data, size), "guns_fuzz.json");
  if (!load.ok()) {
    FUZZ_CHECK(load.error.find("guns_fuzz.json") != std::string::npos);
    return 0;
  }
  const content::GunCatalogue& guns = load.catalogue;
  FUZZ_CHECK(guns.sniperCount() <= content::kMaxGunsPerType);
  for (int n = 1; n <= guns.sniperCount(); ++n) FUZZ_CHECK(guns.Sniper(n) && guns.Sniper(n)->number == n);
  FUZZ_CHECK(!guns.Sniper(0) && !guns.Sniper(guns.sniperCount() + 1));
  return 0;
}
