#pragma once
// Per-pixel shading helpers shared by the HUD's and the front end's drawn sprites.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/image.h"
#include "engine/core/math.h"

namespace content::shading {

// Coverage of a pixel by a shape whose signed distance (pixels, negative inside) is d.
inline float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// A grey level with a coverage alpha.
inline sc::Color Grey(float level, float alpha) { return {level, level, level, alpha}; }

// Paints every pixel from a function of its centre (x, y, pixels from the top-left) giving a
// straight (not premultiplied) colour.
inline sc::ImagePtr Paint(int w, int h, const std::function<sc::Color(float, float)>& shade) {
  auto img = std::make_shared<sc::Image>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const sc::Color c = shade(x + 0.5f, y + 0.5f);
      uint8_t* p = img->pixel(x, y);
      p[0] = static_cast<uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255.0f));
      p[1] = static_cast<uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255.0f));
      p[2] = static_cast<uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255.0f));
      p[3] = static_cast<uint8_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255.0f));
    }
  img->version = 1;
  return img;
}

}  // namespace content::shading
