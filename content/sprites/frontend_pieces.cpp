// The front end's flat pictures, painted pixel by pixel: white shapes (tinted by the image
// colour) with soft edges, the animal silhouettes of the mode cards and the screen shades.
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/sprites/pixel_shading.h"
#include "content/sprites/sprite_drawings.h"

namespace content::drawings {
namespace {

using sc::Vector2;
using shading::Coverage;
using shading::Ellipse;
using shading::Grey;
using shading::Paint;
using shading::RoundedBox;
using shading::Segment;
using shading::Smooth;

// A shape made of capsules and ellipses in unit coordinates (x right, y down, 0..1).
struct Capsule {
  Vector2 a, b;
  // A fraction of the picture's shorter side, so the ends stay round when the picture is wider
  // than tall: 0.07 at 320 by 200 is 14 pixels.
  float r;
};
struct Blob {
  // Each radius is a fraction of its own side, unlike a capsule's r: {0.20, 0.14} at 320 by 200
  // gives 64 by 28 pixels.
  Vector2 c, radii;
};
struct Outline {
  std::vector<Capsule> capsules;
  std::vector<Blob> blobs;
};

// Joins the parts by keeping the smallest signed distance and turns that one number into alpha
// over constant white, so overlapping parts leave no seams or denser patches.
Drawn PaintOutline(const Outline& s, int w, int h) {
  const float scale = static_cast<float>(std::min(w, h));
  const Vector2 size(static_cast<float>(w), static_cast<float>(h));
  // Unit x spans the width, unit y the height; distances are measured in pixels.
  auto img = Paint(w, h, [&](float x, float y) {
    const Vector2 p(x, y);
    // Starts far outside everything, so an outline without parts comes out fully transparent.
    float d = 1e9f;
    for (const Capsule& c : s.capsules) d = std::min(d, Segment(p, c.a * size, c.b * size) - c.r * scale);
    for (const Blob& b : s.blobs) d = std::min(d, Ellipse(p, b.c * size, b.radii * size));
    return Grey(1.0f, Coverage(d));
  });
  return {img, {}};
}

// Several parts are chains of capsules sharing an end point: the first two meet at (0.14, 0.40),
// where the radius drops from 0.07 to 0.035. Move such a joint in both entries, or the chain
// breaks.
Outline DinoOutline() {
  return {{{{0.30f, 0.44f}, {0.14f, 0.40f}, 0.07f},
           {{0.14f, 0.40f}, {0.02f, 0.37f}, 0.035f},
           {{0.58f, 0.40f}, {0.68f, 0.28f}, 0.075f},
           {{0.68f, 0.25f}, {0.84f, 0.27f}, 0.065f},
           {{0.84f, 0.27f}, {0.91f, 0.30f}, 0.04f},
           {{0.70f, 0.32f}, {0.86f, 0.34f}, 0.035f},
           {{0.46f, 0.50f}, {0.49f, 0.68f}, 0.085f},
           {{0.49f, 0.68f}, {0.45f, 0.88f}, 0.04f},
           {{0.44f, 0.89f}, {0.54f, 0.90f}, 0.03f},
           {{0.38f, 0.50f}, {0.36f, 0.70f}, 0.06f},
           {{0.36f, 0.70f}, {0.32f, 0.87f}, 0.035f},
           {{0.31f, 0.88f}, {0.40f, 0.89f}, 0.025f},
           {{0.63f, 0.46f}, {0.68f, 0.54f}, 0.02f}},
          {{{0.45f, 0.46f}, {0.20f, 0.14f}}}};
}

// The thinnest strokes have radius 0.012, which is 2.4 pixels at a height of 200; in a much
// smaller picture they would fade into the soft edge.
Outline DeerOutline() {
  return {{{{0.62f, 0.42f}, {0.70f, 0.22f}, 0.06f},
           {{0.69f, 0.21f}, {0.81f, 0.26f}, 0.055f},
           {{0.68f, 0.17f}, {0.63f, 0.11f}, 0.02f},
           {{0.70f, 0.16f}, {0.67f, 0.02f}, 0.015f},
           {{0.675f, 0.08f}, {0.60f, 0.03f}, 0.012f},
           {{0.68f, 0.11f}, {0.76f, 0.03f}, 0.012f},
           {{0.61f, 0.50f}, {0.62f, 0.90f}, 0.028f},
           {{0.56f, 0.50f}, {0.55f, 0.90f}, 0.028f},
           {{0.33f, 0.50f}, {0.31f, 0.90f}, 0.033f},
           {{0.28f, 0.50f}, {0.26f, 0.88f}, 0.028f},
           {{0.25f, 0.41f}, {0.21f, 0.46f}, 0.025f}},
          {{{0.44f, 0.46f}, {0.21f, 0.11f}}}};
}

Outline WildOutline() {
  return {{{{0.70f, 0.40f}, {0.80f, 0.44f}, 0.065f},
           {{0.60f, 0.55f}, {0.60f, 0.90f}, 0.04f},
           {{0.54f, 0.55f}, {0.54f, 0.90f}, 0.035f},
           {{0.32f, 0.55f}, {0.30f, 0.90f}, 0.04f},
           {{0.27f, 0.55f}, {0.25f, 0.88f}, 0.035f},
           {{0.24f, 0.45f}, {0.10f, 0.62f}, 0.018f}},
          {{{0.45f, 0.50f}, {0.22f, 0.13f}}, {{0.65f, 0.38f}, {0.09f, 0.2f}}, {{0.09f, 0.63f}, {0.025f, 0.045f}}}};
}

}  // namespace

Drawn Silhouette(Animal animal) {
  constexpr int kWidth = 320, kHeight = 200;
  switch (animal) {
    case Animal::Dino: return PaintOutline(DinoOutline(), kWidth, kHeight);
    case Animal::Deer: return PaintOutline(DeerOutline(), kWidth, kHeight);
    case Animal::Wild: return PaintOutline(WildOutline(), kWidth, kHeight);
  }
  // Reached only by a value that matches none of the cases; the caller then gets a default Drawn.
  return {};
}

Drawn Reticle(int size) {
  const float s = static_cast<float>(size), c = s * 0.5f;
  auto img = Paint(size, size, [&](float x, float y) {
    const float dx = x - c, dy = y - c, r = std::hypot(dx, dy);
    const float ring = std::abs(r - s * 0.34f) - s * 0.035f;
    const float arm = s * 0.025f;
    // Taking the maximum intersects two conditions: close to the horizontal axis, and between 0.12
    // and 0.48 of the size from the centre. At size 100 the arms run from 12 to 48 pixels out,
    // clear of the dot of radius 4.
    const float h = std::max(std::abs(dy) - arm, std::max(std::abs(dx) - s * 0.48f, s * 0.12f - std::abs(dx)));
    const float v = std::max(std::abs(dx) - arm, std::max(std::abs(dy) - s * 0.48f, s * 0.12f - std::abs(dy)));
    const float dot = r - s * 0.04f;
    return Grey(1.0f, Coverage(std::min({ring, h, v, dot})));
  });
  return {img, {}};
}

Drawn Bullets(int size) {
  const float s = static_cast<float>(size);
  auto img = Paint(size, size, [&](float x, float y) {
    const Vector2 p(x, y);
    float d = 1e9f, level = 1.0f;
    for (int i = -1; i <= 1; ++i) {
      const float cx = s * (0.5f + 0.25f * i);
      const float casing = RoundedBox(p, {cx, s * 0.68f}, {s * 0.075f, s * 0.2f}, s * 0.02f);
      const float tip = Ellipse(p, {cx, s * 0.42f}, {s * 0.075f, s * 0.2f});
      // Keeps the part of the ellipse above 0.48 of the size, which is also the casing's top edge
      // (0.68 - 0.2). Change the two together so that tip and casing still meet.
      const float tipCut = std::max(tip, y - s * 0.48f);
      const float bullet = std::min(casing, tipCut);
      // The grey level has to come from the nearest cartridge, so it is replaced together with the
      // distance.
      if (bullet < d) {
        d = bullet;
        level = casing < 0.0f && std::abs(y - s * 0.52f) < s * 0.025f ? 0.7f : 1.0f;
      }
    }
    return Grey(level, Coverage(d));
  });
  return {img, {}};
}

Drawn Compass(int size) {
  const float s = static_cast<float>(size), c = s * 0.5f;
  auto img = Paint(size, size, [&](float x, float y) {
    const float dx = x - c, dy = y - c, r = std::hypot(dx, dy);
    const float ring = std::abs(r - s * 0.42f) - s * 0.035f;
    // A diamond needle; the north half bright, the south half dimmer.
    const float needle = std::abs(dx) / (s * 0.1f) + std::abs(dy) / (s * 0.34f) - 1.0f;
    const float d = std::min(ring, needle * s * 0.08f);
    const float level = needle < 0.0f && dy > 0.0f ? 0.55f : 1.0f;
    return Grey(level, Coverage(d));
  });
  return {img, {}};
}

Drawn Chevron(int size, bool left) {
  const float s = static_cast<float>(size);
  auto img = Paint(size, size, [&](float x, float y) {
    // Mirrors the sample point instead of the shape, so both directions share one set of
    // coordinates and match pixel for pixel: at size 64, x = 0.5 reads 63.5.
    const float px = left ? x : s - x;
    const Vector2 p(px, y);
    const Vector2 tip(s * 0.32f, s * 0.5f);
    const float d =
        std::min(Segment(p, tip, {s * 0.66f, s * 0.16f}), Segment(p, tip, {s * 0.66f, s * 0.84f})) - s * 0.085f;
    return Grey(1.0f, Coverage(d));
  });
  return {img, {}};
}

Drawn WideVignette() {
  constexpr int w = 256, h = 144;
  auto img = Paint(w, h, [](float x, float y) {
    const float u = (x / w - 0.5f) * 2.0f, v = (y / h - 0.5f) * 2.0f;
    // Weighting u makes the sides darken less than the top and bottom. The alpha is about 0.33 at
    // the middle of a side (r = 0.89), 0.5 at the middle of the top (r = 1) and 0.96 in a corner
    // (r = 1.34).
    const float r = std::sqrt(u * u * 0.8f + v * v);
    return sc::Color(0.0f, 0.0f, 0.0f, Smooth(0.55f, 1.45f, r));
  });
  return {img, {}};
}

Drawn GradientUp() {
  constexpr int w = 8, h = 128;
  // Clear at the top and black at the bottom; the colour ignores x, so the columns are identical.
  auto img = Paint(w, h, [](float, float y) { return sc::Color(0.0f, 0.0f, 0.0f, Smooth(0.0f, 1.0f, y / h)); });
  return {img, {}};
}

}  // namespace content::drawings
