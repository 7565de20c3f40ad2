#pragma once
// Pictures painted pixel by pixel: a function of each pixel's centre gives its colour. The
// HUD's and the front end's flat pictures (panels, discs, rings, arrows, silhouettes) are drawn
// this way; the signed distances below are in pixels, negative inside, y down.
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

// 0 below a, 1 above b, smooth between.
inline float Smooth(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Distance from p to the segment a-b.
inline float Segment(sc::Vector2 p, sc::Vector2 a, sc::Vector2 b) {
  const sc::Vector2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

// Signed distance to a box centred at c with half size `half` and corner radius r.
inline float RoundedBox(sc::Vector2 p, sc::Vector2 c, sc::Vector2 half, float r) {
  const float qx = std::abs(p.x - c.x) - half.x + r;
  const float qy = std::abs(p.y - c.y) - half.y + r;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// An approximate distance to an ellipse (exact on the axes; good enough for soft edges).
inline float Ellipse(sc::Vector2 p, sc::Vector2 c, sc::Vector2 radii) {
  const sc::Vector2 q = (p - c) / radii;
  return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
}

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
