#pragma once
// JPEG to RGBA8 with libjpeg-turbo, for DecodeImageBounded (image_decode.h states the rules).
#include <string_view>

#include "engine/net/image_decode.h"

namespace sc::detail {

DecodedImage DecodeJpeg(std::string_view bytes, int maxSide);

}  // namespace sc::detail
