// The HUD's flat pictures, painted pixel by pixel: white (tinted by the image colour) with a
// slightly darker rim, soft edges one pixel wide.
#include <algorithm>
#include <cmath>

#include "content/sprites/pixel_shading.h"
#include "content/sprites/sprite_drawings.h"

namespace content::drawings {
namespace {

using sc::Vector2;
using shading::Coverage;
using shading::Grey;
using shading::Paint;

// In pixels. The shape distances below are negative inside, so the rim is where d lies between -3
// and 0.
constexpr float kRimWidth = 3.0f;
constexpr float kRimLevel = 0.72f;

}  // namespace

Drawn FlatPanel(int radius, float rimLevel, float fillLevel) {
  // Radius 8 gives 20 pixels, with the box's edge half a pixel inside the picture. The border is
  // then 9 on each side, which holds the whole rounded corner and leaves 2 plain pixels in the
  // middle to stretch.
  const int size = radius * 2 + 4;
  const float c = size * 0.5f, half = size * 0.5f - 0.5f;
  auto img = Paint(size, size, [&](float x, float y) {
    const float d = shading::RoundedBox({x, y}, {c, c}, {half, half}, static_cast<float>(radius));
    return Grey(d > -kRimWidth ? rimLevel : fillLevel, Coverage(d));
  });
  const float b = static_cast<float>(radius + 1);
  return {img, sc::Vector4(b, b, b, b)};
}

Drawn Disc(int size) {
  // The radius stops one pixel short of the picture's edge, leaving room for the soft outline.
  const float c = size * 0.5f, r = c - 1.0f;
  auto img = Paint(size, size, [&](float x, float y) {
    const float d = std::hypot(x - c, y - c) - r;
    return Grey(d > -kRimWidth ? kRimLevel : 1.0f, Coverage(d));
  });
  return {img, {}};
}

Drawn FlatRing(int size, int thickness) {
  const float c = size * 0.5f, outer = c - 1.0f, inner = outer - static_cast<float>(thickness);
  auto img = Paint(size, size, [&](float x, float y) {
    const float r = std::hypot(x - c, y - c);
    // The larger of two distances keeps what is inside both: within the outer circle and beyond
    // the inner one. With size 64 and thickness 4 the circles are 31 and 27; r = 29 gives -2,
    // inside, and r = 20 gives 7, outside.
    return Grey(1.0f, Coverage(std::max(r - outer, inner - r)));
  });
  return {img, {}};
}

Drawn FireButton(int size) {
  const float c = size * 0.5f, r = c - 1.0f;
  const float ringOuter = r * 0.55f, ringInner = ringOuter - size * 0.035f, armHalf = size * 0.018f;
  auto img = Paint(size, size, [&](float x, float y) {
    const float dx = x - c, dy = y - c, dist = std::hypot(dx, dy);
    const float disc = dist - r;
    // The reticle: a ring and four arms that stop short of the centre.
    const float ring = std::max(dist - ringOuter, ringInner - dist);
    // An arm is cut by three limits: its thickness, its far end at 0.75 r and its near end at 0.2
    // r. The absolute values make one expression serve both opposite arms. At size 100 they run
    // from 9.8 to 36.75 pixels.
    const float armH = std::max(std::abs(dy) - armHalf, std::max(std::abs(dx) - r * 0.75f, r * 0.2f - std::abs(dx)));
    const float armV = std::max(std::abs(dx) - armHalf, std::max(std::abs(dy) - r * 0.75f, r * 0.2f - std::abs(dy)));
    const float glyph = Coverage(std::min(ring, std::min(armH, armV)));
    // The rim takes precedence over the reticle, which darkens the white to 0.45 where it fully
    // covers a pixel.
    const float level = disc > -kRimWidth * 1.5f ? kRimLevel : 1.0f - 0.55f * glyph;
    return Grey(level, Coverage(disc));
  });
  return {img, {}};
}

Drawn PlainScope(int size) {
  const float c = size * 0.5f, lens = c - 2.0f;
  // The hairs never get thinner than this at small sizes: up to 400 pixels it stays 1, at 800 it
  // is 2.
  const float line = std::max(1.0f, size / 400.0f), gap = size * 0.04f;
  auto img = Paint(size, size, [&](float x, float y) {
    const float dx = x - c, dy = y - c, dist = std::hypot(dx, dy);
    const float outside = Coverage(lens - dist);  // 1 beyond the lens
    // Fine cross-hair, open around the centre, thicker towards the rim.
    const float thick = std::abs(dx) > c * 0.6f || std::abs(dy) > c * 0.6f ? line * 3.0f : line;
    // The second term removes the part nearer to the centre than `gap`.
    const float h = std::max(std::abs(dy) - thick, gap - std::abs(dx));
    const float v = std::max(std::abs(dx) - thick, gap - std::abs(dy));
    float hair = Coverage(std::min(h, v));
    // Range dots along both arms.
    for (int i = 1; i <= 4; ++i) {
      // The dots sit at 0.09, 0.14, 0.19 and 0.24 of the size, all on the thin part of the hairs,
      // which thicken at 0.3.
      const float off = gap + i * size * 0.05f;
      for (Vector2 p : {Vector2(off, 0), Vector2(-off, 0), Vector2(0, off), Vector2(0, -off)})
        hair = std::max(hair, Coverage(std::hypot(dx - p.x, dy - p.y) - line * 2.5f));
    }
    // The maximum, not a sum, keeps alpha within 1 where hairs meet the rim.
    return sc::Color(0.0f, 0.0f, 0.0f, std::max(outside, hair * 0.9f));
  });
  return {img, {}};
}

Drawn ArrowDown(int size) {
  const float s = static_cast<float>(size);
  // Here y grows downwards, so the tip is near the largest y.
  const Vector2 tip(s * 0.5f, s - 2.0f);
  auto img = Paint(size, size, [&](float x, float y) {
    // A head (triangle) and a shaft above it.
    const float head = std::max(y - tip.y, std::abs(x - tip.x) - (tip.y - y) * 0.75f);
    const float headTop = s * 0.45f;
    const float headD = std::max(head, headTop - y);
    // The shaft runs one pixel into the head, so that no soft seam shows between them.
    const float shaft = std::max(std::abs(x - tip.x) - s * 0.12f, std::max(2.0f - y, y - headTop - 1.0f));
    return Grey(1.0f, Coverage(std::min(headD, shaft)));
  });
  return {img, {}};
}

Drawn ClawMarks(int variant, int size) {
  const float s = static_cast<float>(size);
  // Variants 0, 1 and 2 give -0.15, 0 and 0.15, and further ones repeat. Variant 0 runs from 0.1
  // to 0.9 of the width, the strongest slant; variant 2 from 0.4 to 0.6, the steepest.
  const float tilt = 0.15f * static_cast<float>(variant % 3) - 0.15f;
  auto img = Paint(size, size, [&](float x, float y) {
    float best = 1e9f;
    float taper = 0.0f;
    for (int i = 0; i < 3; ++i) {
      const float shift = (i - 1) * s * 0.2f;
      const Vector2 a(s * (0.25f + tilt) + shift, s * 0.1f), b(s * (0.75f - tilt) + shift, s * 0.9f);
      const float d = shading::Segment({x, y}, a, b);
      // The nearest of the three cuts decides, and its own position along the stroke, 0 to 1, sets
      // the width.
      if (d < best) {
        best = d;
        const Vector2 ab = b - a;
        taper = std::clamp(glm::dot(Vector2(x, y) - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
      }
    }
    // At size 100 the half-width is 3.5 pixels midway and 0 at both ends.
    const float width = s * 0.035f * std::sin(taper * sc::math::kPi);  // pointed ends
    const float cover = Coverage(best - width);
    return sc::Color(0.55f, 0.02f, 0.02f, cover * 0.9f);
  });
  return {img, {}};
}

}  // namespace content::drawings
