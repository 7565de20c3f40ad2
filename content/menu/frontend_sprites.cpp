#include "content/menu/frontend_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/hud/hud_sprites.h"
#include "content/sprites/sprite_library.h"
#include "content/hud/pixel_shading.h"
#include "engine/core/image.h"
#include "engine/core/log.h"

namespace content {

namespace {

using shading::Coverage;
using shading::Grey;
using shading::Paint;

using sc::Vector2;

float Smooth(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

float Segment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

float RoundedBox(Vector2 p, Vector2 c, Vector2 half, float r) {
  const float qx = std::abs(p.x - c.x) - half.x + r;
  const float qy = std::abs(p.y - c.y) - half.y + r;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// An approximate distance to an ellipse (exact on the axes; good enough for soft edges).
float Ellipse(Vector2 p, Vector2 c, Vector2 radii) {
  const Vector2 q = (p - c) / radii;
  return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
}

// A five-pointed star pointing up, outer radius r, inner ratio rf; p relative to the centre, y up.
float Star(Vector2 p, float r, float rf) {
  const Vector2 k1(0.809016994f, -0.587785252f), k2(-k1.x, k1.y);
  p.x = std::abs(p.x);
  p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
  p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
  p.x = std::abs(p.x);
  p.y -= r;
  const Vector2 ba = rf * Vector2(-k1.y, k1.x) - Vector2(0.0f, 1.0f);
  const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, r);
  const float side = p.y * ba.x - p.x * ba.y;
  return glm::length(p - ba * h) * (side < 0.0f ? -1.0f : 1.0f);
}

// A shape made of capsules and ellipses in unit coordinates (x right, y down, 0..1).
struct Capsule {
  Vector2 a, b;
  float r;
};
struct Blob {
  Vector2 c, radii;
};
struct Silhouette {
  std::vector<Capsule> capsules;
  std::vector<Blob> blobs;
};

sc::SpritePtr PaintSilhouette(const char* name, const Silhouette& s, int w, int h) {
  const float scale = static_cast<float>(std::min(w, h));
  const Vector2 size(static_cast<float>(w), static_cast<float>(h));
  // Unit x spans the width, unit y the height; distances are measured in pixels.
  auto img = Paint(w, h, [&](float x, float y) {
    const Vector2 p(x, y);
    float d = 1e9f;
    for (const Capsule& c : s.capsules) d = std::min(d, Segment(p, c.a * size, c.b * size) - c.r * scale);
    for (const Blob& b : s.blobs) d = std::min(d, Ellipse(p, b.c * size, b.radii * size));
    return Grey(1.0f, Coverage(d));
  });
  return sc::MakeSprite(img, name);
}

Silhouette Dino() {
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

Silhouette Deer() {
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

Silhouette Wild() {
  return {{{{0.70f, 0.40f}, {0.80f, 0.44f}, 0.065f},
           {{0.60f, 0.55f}, {0.60f, 0.90f}, 0.04f},
           {{0.54f, 0.55f}, {0.54f, 0.90f}, 0.035f},
           {{0.32f, 0.55f}, {0.30f, 0.90f}, 0.04f},
           {{0.27f, 0.55f}, {0.25f, 0.88f}, 0.035f},
           {{0.24f, 0.45f}, {0.10f, 0.62f}, 0.018f}},
          {{{0.45f, 0.50f}, {0.22f, 0.13f}}, {{0.65f, 0.38f}, {0.09f, 0.2f}}, {{0.09f, 0.63f}, {0.025f, 0.045f}}}};
}

sc::SpritePtr Lock(int size) {
  const float s = static_cast<float>(size);
  auto img = Paint(size, size, [&](float x, float y) {
    const Vector2 p(x, y);
    const float body = RoundedBox(p, {s * 0.5f, s * 0.66f}, {s * 0.34f, s * 0.26f}, s * 0.07f);
    // The shackle: the upper half of a ring, its legs running into the body.
    const Vector2 c(s * 0.5f, s * 0.38f);
    const float radius = s * 0.22f, thick = s * 0.065f;
    const float ring = std::abs(glm::length(p - c) - radius) - thick;
    const float shackle = y > c.y ? std::max(std::abs(std::abs(x - c.x) - radius) - thick, c.y - y) : ring;
    const float keyhole = std::min(glm::length(p - Vector2(s * 0.5f, s * 0.62f)) - s * 0.065f,
                                   RoundedBox(p, {s * 0.5f, s * 0.71f}, {s * 0.03f, s * 0.08f}, 1.0f));
    const float shape = std::min(body, shackle);
    const float level = Coverage(keyhole) > 0.5f && body < 0.0f ? 0.3f : (body > -3.0f && body < 0.5f ? 0.75f : 1.0f);
    return Grey(level, Coverage(shape));
  });
  return sc::MakeSprite(img, "Lock");
}

sc::SpritePtr StarSprite(int size, bool outline) {
  const float s = static_cast<float>(size), c = s * 0.5f;
  auto img = Paint(size, size, [&](float x, float y) {
    const float d = Star({x - c, c - y}, s * 0.47f, 0.45f);
    if (outline) return Grey(1.0f, Coverage(std::abs(d + s * 0.03f) - s * 0.03f));
    return Grey(d > -s * 0.04f ? 0.8f : 1.0f, Coverage(d));
  });
  return sc::MakeSprite(img, outline ? "StarOutline" : "Star");
}

sc::SpritePtr Coin(int size) {
  const float s = static_cast<float>(size), c = s * 0.5f;
  auto img = Paint(size, size, [&](float x, float y) {
    const float r = std::hypot(x - c, y - c);
    const float disc = r - (c - 1.0f);
    const float inner = std::abs(r - c * 0.68f) - s * 0.025f;
    const float star = Star({x - c, c - y}, s * 0.24f, 0.5f);
    float level = 1.0f;
    if (disc > -s * 0.06f)
      level = 0.72f;
    else if (inner < 0.0f || star < 0.0f)
      level = 0.78f;
    return Grey(level, Coverage(disc));
  });
  return sc::MakeSprite(img, "Coin");
}

sc::SpritePtr Gear(int size) {
  const float s = static_cast<float>(size), c = s * 0.5f;
  auto img = Paint(size, size, [&](float x, float y) {
    const float r = std::hypot(x - c, y - c), a = std::atan2(y - c, x - c);
    const float tooth = Smooth(-0.2f, 0.2f, std::cos(a * 8.0f));
    const float outer = r - (s * 0.36f + s * 0.1f * tooth);
    const float hole = s * 0.14f - r;
    return Grey(1.0f, Coverage(std::max(outer, hole)));
  });
  return sc::MakeSprite(img, "Gear");
}

sc::SpritePtr Speaker(int size) {
  const float s = static_cast<float>(size);
  auto img = Paint(size, size, [&](float x, float y) {
    const Vector2 p(x, y);
    const float box = RoundedBox(p, {s * 0.22f, s * 0.5f}, {s * 0.09f, s * 0.12f}, s * 0.02f);
    // The cone: a trapezoid widening to the right.
    const float t = std::clamp((x - s * 0.28f) / (s * 0.22f), 0.0f, 1.0f);
    const float halfH = s * (0.12f + 0.2f * t);
    const float cone = std::max(std::abs(y - s * 0.5f) - halfH, std::max(s * 0.28f - x, x - s * 0.5f));
    float d = std::min(box, cone);
    const Vector2 c(s * 0.5f, s * 0.5f);
    for (float radius : {s * 0.16f, s * 0.28f}) {
      const float arc = std::abs(glm::length(p - c) - radius) - s * 0.035f;
      const float wedge = std::abs(y - c.y) - (x - c.x) * 0.9f;
      d = std::min(d, std::max(arc, wedge));
    }
    return Grey(1.0f, Coverage(d));
  });
  return sc::MakeSprite(img, "Speaker");
}

sc::SpritePtr Reticle(int size) {
  const float s = static_cast<float>(size), c = s * 0.5f;
  auto img = Paint(size, size, [&](float x, float y) {
    const float dx = x - c, dy = y - c, r = std::hypot(dx, dy);
    const float ring = std::abs(r - s * 0.34f) - s * 0.035f;
    const float arm = s * 0.025f;
    const float h = std::max(std::abs(dy) - arm, std::max(std::abs(dx) - s * 0.48f, s * 0.12f - std::abs(dx)));
    const float v = std::max(std::abs(dx) - arm, std::max(std::abs(dy) - s * 0.48f, s * 0.12f - std::abs(dy)));
    const float dot = r - s * 0.04f;
    return Grey(1.0f, Coverage(std::min({ring, h, v, dot})));
  });
  return sc::MakeSprite(img, "Reticle");
}

sc::SpritePtr Bullets(int size) {
  const float s = static_cast<float>(size);
  auto img = Paint(size, size, [&](float x, float y) {
    const Vector2 p(x, y);
    float d = 1e9f, level = 1.0f;
    for (int i = -1; i <= 1; ++i) {
      const float cx = s * (0.5f + 0.25f * i);
      const float casing = RoundedBox(p, {cx, s * 0.68f}, {s * 0.075f, s * 0.2f}, s * 0.02f);
      const float tip = Ellipse(p, {cx, s * 0.42f}, {s * 0.075f, s * 0.2f});
      const float tipCut = std::max(tip, y - s * 0.48f);
      const float bullet = std::min(casing, tipCut);
      if (bullet < d) {
        d = bullet;
        level = casing < 0.0f && std::abs(y - s * 0.52f) < s * 0.025f ? 0.7f : 1.0f;
      }
    }
    return Grey(level, Coverage(d));
  });
  return sc::MakeSprite(img, "Bullets");
}

sc::SpritePtr Compass(int size) {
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
  return sc::MakeSprite(img, "Compass");
}

sc::SpritePtr Chevron(int size, bool left) {
  const float s = static_cast<float>(size);
  auto img = Paint(size, size, [&](float x, float y) {
    const float px = left ? x : s - x;
    const Vector2 p(px, y);
    const Vector2 tip(s * 0.32f, s * 0.5f);
    const float d =
        std::min(Segment(p, tip, {s * 0.66f, s * 0.16f}), Segment(p, tip, {s * 0.66f, s * 0.84f})) - s * 0.085f;
    return Grey(1.0f, Coverage(d));
  });
  return sc::MakeSprite(img, left ? "ChevronLeft" : "ChevronRight");
}

// A rounded panel like "panel", a shade darker (a locked card).
sc::SpritePtr DimPanel(int radius) {
  const int size = radius * 2 + 4;
  const float c = size * 0.5f, half = size * 0.5f - 0.5f;
  auto img = Paint(size, size, [&](float x, float y) {
    const float d = RoundedBox({x, y}, {c, c}, {half, half}, static_cast<float>(radius));
    return Grey(d > -3.0f ? 0.6f : 0.42f, Coverage(d));
  });
  const float b = static_cast<float>(radius + 1);
  return sc::MakeSprite(img, "DimPanel", sc::Vector4(b, b, b, b));
}

sc::SpritePtr Cross(int size) {
  const float s = static_cast<float>(size);
  auto img = Paint(size, size, [&](float x, float y) {
    const Vector2 p(x, y);
    const float d = std::min(Segment(p, {s * 0.25f, s * 0.25f}, {s * 0.75f, s * 0.75f}),
                             Segment(p, {s * 0.75f, s * 0.25f}, {s * 0.25f, s * 0.75f})) -
                    s * 0.07f;
    return Grey(1.0f, Coverage(d));
  });
  return sc::MakeSprite(img, "Cross");
}

sc::SpritePtr Vignette() {
  constexpr int w = 256, h = 144;
  auto img = Paint(w, h, [](float x, float y) {
    const float u = (x / w - 0.5f) * 2.0f, v = (y / h - 0.5f) * 2.0f;
    const float r = std::sqrt(u * u * 0.8f + v * v);
    return sc::Color(0.0f, 0.0f, 0.0f, Smooth(0.55f, 1.45f, r));
  });
  return sc::MakeSprite(img, "Vignette");
}

sc::SpritePtr GradientUp() {
  constexpr int w = 8, h = 128;
  auto img = Paint(w, h, [](float, float y) { return sc::Color(0.0f, 0.0f, 0.0f, Smooth(0.0f, 1.0f, y / h)); });
  return sc::MakeSprite(img, "GradientUp");
}

// Names served by the shared interface sprite set (icons with a dark outline, glossy buttons).
constexpr std::pair<std::string_view, std::string_view> kShared[] = {
    {"button", "button"},  {"button_round", "button_round"},    {"circle", "circle"},         {"lock", "icon_lock"},
    {"star", "icon_star"}, {"star_outline", "icon_star_empty"}, {"coin", "icon_coin"},        {"close", "icon_close"},
    {"back", "icon_back"}, {"gear", "icon_settings"},           {"speaker", "icon_sound_on"},
};

sc::SpritePtr Draw(std::string_view name) {
  for (const auto& [ours, shared] : kShared)
    if (name == ours && HasSprite(shared)) return SpriteNamed(shared);
  if (name == "panel") return RoundedPanelSprite(24);
  if (name == "panel_dim") return DimPanel(24);
  if (name == "circle") return CircleSprite(128);
  if (name == "ring") return RingSprite(128, 12);
  if (name == "arrow_down") return ArrowSprite(96);
  if (name == "chevron_left") return Chevron(96, true);
  if (name == "chevron_right") return Chevron(96, false);
  if (name == "close") return Cross(96);
  if (name == "lock") return Lock(128);
  if (name == "star") return StarSprite(96, false);
  if (name == "star_outline") return StarSprite(96, true);
  if (name == "coin") return Coin(96);
  if (name == "gear") return Gear(96);
  if (name == "speaker") return Speaker(96);
  if (name == "reticle") return Reticle(128);
  if (name == "bullets") return Bullets(128);
  if (name == "compass") return Compass(128);
  if (name == "silhouette_dino") return PaintSilhouette("SilhouetteDino", Dino(), 320, 200);
  if (name == "silhouette_deer") return PaintSilhouette("SilhouetteDeer", Deer(), 320, 200);
  if (name == "silhouette_wild") return PaintSilhouette("SilhouetteWild", Wild(), 320, 200);
  if (name == "vignette") return Vignette();
  if (name == "gradient_up") return GradientUp();
  return nullptr;
}

}  // namespace

sc::SpritePtr FrontendSprite(std::string_view name) {
  // Pictures never change once drawn, so one copy serves every scene.
  static std::map<std::string, sc::SpritePtr, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  sc::SpritePtr sprite = Draw(name);
  if (!sprite) sc::Log::Warning("front-end sprite '{}' is not drawn; the image shows a plain colour", name);
  cache.emplace(std::string(name), sprite);
  return sprite;
}

}  // namespace content
