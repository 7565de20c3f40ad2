#pragma once
// PNG to RGBA8 with libpng, for DecodeImageBounded (image_decode.h states the rules).
#include <string_view>

#include "engine/net/image_decode.h"

namespace sc::detail {

DecodedImage DecodePng(std::string_view bytes, int maxSide);

}  // namespace sc::detail
