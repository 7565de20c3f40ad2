#pragma once
// Reading the drawn frame back and saving pictures.
#include <string>

#include "engine/core/image.h"

namespace sc {

// The current framebuffer (rows from the top, opaque); needs a current GL context.
Image ReadFramebuffer(int width, int height);
// Writes a PNG; false (with a logged reason) when the file cannot be written.
bool WritePng(const Image& image, const std::string& path);

}  // namespace sc
