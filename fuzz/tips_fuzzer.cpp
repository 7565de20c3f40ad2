// A tips file through its reader: a list of non-empty tips, or an error with the list untouched.
#include <string>
#include <vector>

#include "content/loading/tip_list.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sc::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> before{"kept"};
  std::vector<std::string> tips = before;
  std::string error;
  if (!content::ReadTips(sc::fuzz::AsText(data, size), "tips_fuzz.json", tips, error)) {
    FUZZ_CHECK(!error.empty() && tips == before);
    return 0;
  }
  for (const std::string& tip : tips) FUZZ_CHECK(!tip.empty());
  return 0;
}
