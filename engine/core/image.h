#pragma once
// An RGBA8 picture in memory, rows from the top. Sprites, textures, decoded downloads and
// procedurally drawn content all use it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sc {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes
  // Bumped whenever the pixels change, so uploaded copies know to refresh.
  uint32_t version = 0;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  bool empty() const { return width <= 0 || height <= 0; }
  uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace sc
