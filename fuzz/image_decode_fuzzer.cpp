// A downloaded picture through the bounded decoder, with the side limit the network uses: either
// a picture within the limit whose pixels fill it exactly, or an error.
#include "engine/net/image_decode.h"
#include "engine/net/net_limits.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sc::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int maxSide = sc::NetLimits{}.maxImageSide;
  const sc::DecodedImage decoded = sc::DecodeImageBounded(sc::fuzz::AsText(data, size), maxSide);
  if (!decoded.image) {
    FUZZ_CHECK(!decoded.error.empty());
    return 0;
  }
  const sc::Image& image = *decoded.image;
  FUZZ_CHECK(image.width > 0 && image.width <= maxSide && image.height > 0 && image.height <= maxSide);
  FUZZ_CHECK(image.rgba.size() == static_cast<size_t>(image.width) * image.height * 4);
  return 0;
}
