#include "content/hud/hud_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/hud/pixel_shading.h"
#include "engine/core/image.h"

namespace content {

namespace {

using shading::Coverage;
using shading::Grey;
using shading::Paint;

// Signed distance to a rounded box centred at (cx, cy) with half size (hx, hy) and radius r.
float RoundedBox(float x, float y, float cx, float cy, float hx, float hy, float r) {
  const float qx = std::abs(x - cx) - hx + r;
  const float qy = std::abs(y - cy) - hy + r;
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Distance from (x, y) to the segment a-b.
float Segment(float x, float y, sc::Vector2 a, sc::Vector2 b) {
  const sc::Vector2 p(x, y), ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

constexpr float kRimWidth = 3.0f;
constexpr float kRimLevel = 0.72f;

}  // namespace

sc::SpritePtr RoundedPanelSprite(int radius) {
  const int size = radius * 2 + 4;
  const float c = size * 0.5f, half = size * 0.5f - 0.5f;
  auto img = Paint(size, size, [&](float x, float y) {
    const float d = RoundedBox(x, y, c, c, half, half, static_cast<float>(radius));
    return Grey(d > -kRimWidth ? kRimLevel : 1.0f, Coverage(d));
  });
  const float b = static_cast<float>(radius + 1);
  return sc::MakeSprite(img, "RoundedPanel", sc::Vector4(b, b, b, b));
}

sc::SpritePtr CircleSprite(int size) {
  const float c = size * 0.5f, r = c - 1.0f;
  auto img = Paint(size, size, [&](float x, float y) {
    const float d = std::hypot(x - c, y - c) - r;
    return Grey(d > -kRimWidth ? kRimLevel : 1.0f, Coverage(d));
  });
  return sc::MakeSprite(img, "Circle");
}

sc::SpritePtr RingSprite(int size, int thickness) {
  const float c = size * 0.5f, outer = c - 1.0f, inner = outer - static_cast<float>(thickness);
  auto img = Paint(size, size, [&](float x, float y) {
    const float r = std::hypot(x - c, y - c);
    return Grey(1.0f, Coverage(std::max(r - outer, inner - r)));
  });
  return sc::MakeSprite(img, "Ring");
}

sc::SpritePtr FireButtonSprite(int size) {
  const float c = size * 0.5f, r = c - 1.0f;
  const float ringOuter = r * 0.55f, ringInner = ringOuter - size * 0.035f, armHalf = size * 0.018f;
  auto img = Paint(size, size, [&](float x, float y) {
    const float dx = x - c, dy = y - c, dist = std::hypot(dx, dy);
    const float disc = dist - r;
    // The reticle: a ring and four arms that stop short of the centre.
    const float ring = std::max(dist - ringOuter, ringInner - dist);
    const float armH = std::max(std::abs(dy) - armHalf, std::max(std::abs(dx) - r * 0.75f, r * 0.2f - std::abs(dx)));
    const float armV = std::max(std::abs(dx) - armHalf, std::max(std::abs(dy) - r * 0.75f, r * 0.2f - std::abs(dy)));
    const float glyph = Coverage(std::min(ring, std::min(armH, armV)));
    const float level = disc > -kRimWidth * 1.5f ? kRimLevel : 1.0f - 0.55f * glyph;
    return Grey(level, Coverage(disc));
  });
  return sc::MakeSprite(img, "FireButton");
}

sc::SpritePtr ScopeSprite(int size) {
  const float c = size * 0.5f, lens = c - 2.0f;
  const float line = std::max(1.0f, size / 400.0f), gap = size * 0.04f;
  auto img = Paint(size, size, [&](float x, float y) {
    const float dx = x - c, dy = y - c, dist = std::hypot(dx, dy);
    const float outside = Coverage(lens - dist);  // 1 beyond the lens
    // Fine cross-hair, open around the centre, thicker towards the rim.
    const float thick = std::abs(dx) > c * 0.6f || std::abs(dy) > c * 0.6f ? line * 3.0f : line;
    const float h = std::max(std::abs(dy) - thick, gap - std::abs(dx));
    const float v = std::max(std::abs(dx) - thick, gap - std::abs(dy));
    float hair = Coverage(std::min(h, v));
    // Range dots along both arms.
    for (int i = 1; i <= 4; ++i) {
      const float off = gap + i * size * 0.05f;
      for (sc::Vector2 p : {sc::Vector2(off, 0), sc::Vector2(-off, 0), sc::Vector2(0, off), sc::Vector2(0, -off)})
        hair = std::max(hair, Coverage(std::hypot(dx - p.x, dy - p.y) - line * 2.5f));
    }
    return sc::Color(0.0f, 0.0f, 0.0f, std::max(outside, hair * 0.9f));
  });
  return sc::MakeSprite(img, "Scope");
}

sc::SpritePtr ArrowSprite(int size) {
  const float s = static_cast<float>(size);
  const sc::Vector2 tip(s * 0.5f, s - 2.0f);
  auto img = Paint(size, size, [&](float x, float y) {
    // A head (triangle) and a shaft above it.
    const float head = std::max(y - tip.y, std::abs(x - tip.x) - (tip.y - y) * 0.75f);
    const float headTop = s * 0.45f;
    const float headD = std::max(head, headTop - y);
    const float shaft = std::max(std::abs(x - tip.x) - s * 0.12f, std::max(2.0f - y, y - headTop - 1.0f));
    return Grey(1.0f, Coverage(std::min(headD, shaft)));
  });
  return sc::MakeSprite(img, "Arrow");
}

sc::SpritePtr ScratchSprite(int variant, int size) {
  const float s = static_cast<float>(size);
  const float tilt = 0.15f * static_cast<float>(variant % 3) - 0.15f;
  auto img = Paint(size, size, [&](float x, float y) {
    float best = 1e9f;
    float taper = 0.0f;
    for (int i = 0; i < 3; ++i) {
      const float shift = (i - 1) * s * 0.2f;
      const sc::Vector2 a(s * (0.25f + tilt) + shift, s * 0.1f), b(s * (0.75f - tilt) + shift, s * 0.9f);
      const float d = Segment(x, y, a, b);
      if (d < best) {
        best = d;
        const sc::Vector2 ab = b - a;
        taper = std::clamp(glm::dot(sc::Vector2(x, y) - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
      }
    }
    const float width = s * 0.035f * std::sin(taper * sc::math::kPi);  // pointed ends
    const float cover = Coverage(best - width);
    return sc::Color(0.55f, 0.02f, 0.02f, cover * 0.9f);
  });
  return sc::MakeSprite(img, "Scratch" + std::to_string(variant));
}

}  // namespace content
