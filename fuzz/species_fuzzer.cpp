// A creature catalogue through its reader: parsed, with every species found by its own name, or
// refused with a message.
#include <string>

#include "content/creatures/species_catalogue.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sc::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  content::SpeciesCatalogue catalogue;
  std::string error;
  if (!content::SpeciesCatalogue::FromJson(sc::fuzz::AsText(data, size), catalogue, &error)) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  for (const content::SpeciesInfo& species : catalogue.all()) FUZZ_CHECK(catalogue.Find(species.name) != nullptr);
  return 0;
}
