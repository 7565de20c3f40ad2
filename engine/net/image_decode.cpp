#include "engine/net/image_decode.h"

#include <fmt/format.h>
#include <stb_image.h>

#include <climits>
#include <cstring>
#include <memory>

namespace sc {

DecodedImage DecodeImageBounded(std::string_view bytes, int maxSide) {
  DecodedImage out;
  if (bytes.empty()) {
    out.error = "empty picture";
    return out;
  }
  if (bytes.size() > static_cast<size_t>(INT_MAX)) {
    out.error = "picture too large";
    return out;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
    out.error = fmt::format("not a picture ({})", stbi_failure_reason() ? stbi_failure_reason() : "unknown");
    return out;
  }
  if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
    out.error = fmt::format("picture is {}x{}, limit {}x{}", w, h, maxSide, maxSide);
    return out;
  }
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_memory(data, length, &w, &h, &channels, 4),
                                                   stbi_image_free);
  if (!pixels || w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
    out.error = fmt::format("picture could not be decoded ({})",
                            stbi_failure_reason() ? stbi_failure_reason() : "unknown");
    return out;
  }
  auto image = std::make_shared<Image>(w, h);
  std::memcpy(image->rgba.data(), pixels.get(), image->rgba.size());
  image->version = 1;
  out.image = std::move(image);
  return out;
}

}  // namespace sc
