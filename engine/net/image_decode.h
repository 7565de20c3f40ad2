#pragma once
// Decodes an encoded picture (PNG, JPEG, ...) into RGBA, after checking its size from the header
// alone, so a hostile file cannot make the decoder allocate a huge canvas.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/image.h"

namespace sc {

struct DecodedImage {
  ImagePtr image;     // null on failure
  std::string error;  // why it failed
};

DecodedImage DecodeImageBounded(std::string_view bytes, int maxSide);

}  // namespace sc
