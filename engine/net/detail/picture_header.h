#pragma once
// What the PNG and JPEG decoders share: the size check made on the header, before decoding.
#include <fmt/format.h>

#include <cstdint>
#include <string>

namespace sc::detail {

// Empty when a picture of width x height may be decoded; otherwise why not.
inline std::string CheckPictureSides(uint64_t width, uint64_t height, int maxSide) {
  const auto limit = static_cast<uint64_t>(maxSide > 0 ? maxSide : 0);
  if (width == 0 || height == 0 || width > limit || height > limit)
    return fmt::format("picture is {}x{}, limit {}x{}", width, height, maxSide, maxSide);
  return {};
}

}  // namespace sc::detail
