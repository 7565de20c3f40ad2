/*
 * Copies the GL framebuffer into a top-down image and writes images out as PNG, logging any
 * failure.
 */
#include "engine/render/screenshot.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/gl/gl_api.h"

namespace sc {

Image ReadFramebuffer(int width, int height) {
  Image img(width, height);
  if (width <= 0 || height <= 0) return img;
  std::vector<uint8_t> rows(img.rgba.size());
  // Rows are read tightly packed, matching the stride used below.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  const size_t stride = static_cast<size_t>(width) * 4;
  // With a height of 3, image row 0 comes from GL row 2.
  for (int y = 0; y < height; ++y)  // GL rows start at the bottom
    std::memcpy(&img.rgba[static_cast<size_t>(y) * stride], &rows[static_cast<size_t>(height - 1 - y) * stride],
                stride);
  // Framebuffer alpha is whatever blending left behind; forcing it to 255 keeps the picture from
  // looking see-through.
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  ++img.version;
  return img;
}

bool WritePng(const Image& image, const std::string& path) {
  if (image.empty()) {
    Log::Error("screenshot: nothing to write to {}", path);
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    Log::Error("screenshot: cannot write {}", path);
    return false;
  }
  return true;
}

}  // namespace sc
