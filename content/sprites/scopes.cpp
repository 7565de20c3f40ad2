/*
 * Paints scope views and the smaller aiming, hit and scratch pictures. Scope draws the lines of
 * the chosen style first, using Cross for thin lines and Posts for thick ones, and calls Lens last
 * to black out what lies beyond the round view. The small reticles instead join their strokes into
 * one shape and let Painter::Icon add the shadow and outline. Scope coordinates are built from the
 * shared centre and lens radius, while the other pictures use their own fixed sizes.
 */
#include <cmath>
#include <memory>

#include "content/sprites/painter.h"
#include "content/sprites/sprite_drawings.h"

namespace content::drawings {
namespace {

using sc::Color;
namespace sh = shapes;

constexpr float kSize = 512.0f, kC = 256.0f, kLens = 250.0f;
const Color kInk(0.02f, 0.02f, 0.02f, 0.92f);
const Color kRed(0.95f, 0.1f, 0.05f, 1.0f);

void Lens(Painter& p, const Color& rimTint) {
  // The distance is turned round so that the outside of the circle counts as filled. Strokes that
  // run up to the lens edge have round caps reaching past it, and this covers them, so it has to
  // follow the reticle.
  p.Fill([](float x, float y) { return kLens - std::hypot(x - kC, y - kC); }, Color(0, 0, 0, 1));
  // The band covers radius 220 to 250, the same range as its gradient, so the tint fades in from
  // nothing without a visible inner edge.
  p.Fill(sh::Ring(kC, kC, kLens - 15.0f, 15.0f), RadialGradient(kC, kC, kLens - 30.0f, kLens, Color(0, 0, 0, 0), rimTint));
}

// `gap` and `reach` are distances from the centre. The round caps extend into the gap by
// halfWidth: a gap of 20 with 1.1 leaves 18.9 pixels clear.
void Cross(Painter& p, float halfWidth, float gap = 0.0f, float reach = kLens) {
  for (float s : {-1.0f, 1.0f}) {
    p.Fill(sh::Segment(kC + s * gap, kC, kC + s * reach, kC, halfWidth), kInk);
    p.Fill(sh::Segment(kC, kC + s * gap, kC, kC + s * reach, halfWidth), kInk);
  }
}

// The posts run inward from the lens edge and stop `from` pixels short of the centre.
void Posts(Painter& p, float from, float halfWidth, bool top) {
  p.Fill(sh::Segment(kC - kLens, kC, kC - from, kC, halfWidth), kInk);
  p.Fill(sh::Segment(kC + from, kC, kC + kLens, kC, halfWidth), kInk);
  p.Fill(sh::Segment(kC, kC + from, kC, kC + kLens, halfWidth), kInk);
  if (top) p.Fill(sh::Segment(kC, kC - kLens, kC, kC - from, halfWidth), kInk);
}

}  // namespace

Drawn Scope(ScopeStyle style) {
  auto img = std::make_shared<sc::Image>(static_cast<int>(kSize), static_cast<int>(kSize));
  Painter p(*img);
  switch (style) {
    case ScopeStyle::Duplex:
      // The thin cross runs the full width but stands alone only within 90 pixels of the centre,
      // where the posts stop.
      Cross(p, 1.2f);
      Posts(p, 90.0f, 5.5f, true);
      break;
    case ScopeStyle::MilDot:
      Cross(p, 1.3f);
      for (int i = 1; i <= 5; ++i)
        for (float s : {-1.0f, 1.0f}) {
          // Dots sit 36 pixels apart, from 36 to 180 on either side of the centre.
          const float d = 36.0f * static_cast<float>(i) * s;
          p.Fill(sh::Circle(kC + d, kC, 4.0f), kInk);
          p.Fill(sh::Circle(kC, kC + d, 4.0f), kInk);
        }
      break;
    case ScopeStyle::German:
      Posts(p, 60.0f, 9.0f, false);
      p.Fill(sh::Segment(kC, kC - kLens, kC, kC, 1.2f), kInk);
      // Sharpens the lower post: the base is 18 pixels wide at 60 below the centre, matching the
      // post's width and end, and the point stops 4 short of the centre.
      p.Fill(sh::Grow(sh::Polygon({{kC - 9, kC + 60}, {kC + 9, kC + 60}, {kC, kC + 4}}), 0.5f), kInk);
      break;
    case ScopeStyle::CircleDot:
      // The gap of 48 keeps the lines clear of the ring, whose outer edge is at 31.6.
      Cross(p, 1.2f, 48.0f);
      p.Fill(sh::Ring(kC, kC, 30.0f, 1.6f), kInk);
      p.Fill(sh::Circle(kC, kC, 3.5f), kRed);
      break;
    case ScopeStyle::Chevron:
      Cross(p, 1.1f, 20.0f);
      // The tip is exactly on the centre, so the arms hang below the aiming point.
      p.Fill(sh::Union(sh::Segment(kC - 14, kC + 14, kC, kC, 2.2f), sh::Segment(kC, kC, kC + 14, kC + 14, 2.2f)), kRed);
      for (int i = 1; i <= 5; ++i) {  // holdover marks below the centre
        // The squared term widens the spacing downward: the first marks lie 34, 76 and 126 pixels
        // below the centre, with half widths of 23, 20 and 17.
        const float y = kC + 30.0f * static_cast<float>(i) + 4.0f * static_cast<float>(i * i);
        const float w = 26.0f - 3.0f * static_cast<float>(i);
        p.Fill(sh::Segment(kC - w, y, kC + w, y, 1.4f), kInk);
      }
      break;
    case ScopeStyle::XRay:
      Cross(p, 1.3f, 24.0f);
      p.Fill(sh::Ring(kC, kC, 70.0f, 1.2f), Color(0.3f, 0.85f, 1.0f, 0.8f));
      for (int i = 0; i < 12; ++i) {  // ticks round the ring
        // Steps of a twelfth of a turn in radians; the ticks start on the ring's middle line, so
        // they join it.
        const float a = static_cast<float>(i) * 0.5236f;
        p.Fill(sh::Segment(kC + 70 * std::cos(a), kC + 70 * std::sin(a), kC + 82 * std::cos(a), kC + 82 * std::sin(a), 1.2f),
               Color(0.3f, 0.85f, 1.0f, 0.8f));
      }
      p.Fill(sh::Circle(kC, kC, 2.5f), Color(0.3f, 0.85f, 1.0f, 1.0f));
      break;
  }
  Lens(p, style == ScopeStyle::XRay ? Color(0.05f, 0.25f, 0.4f, 0.8f) : Color(0, 0, 0, 0.7f));
  return {img, {}};
}

Drawn AssaultReticle() {
  auto img = std::make_shared<sc::Image>(128, 128);
  Painter p(*img);
  const float c = 64.0f;
  // One union for the whole reticle, so no stroke's outline or shadow falls across another. The
  // strokes stop 24 pixels from the centre, leaving room round the dot.
  p.Icon(sh::Union({sh::Segment(c, 10, c, 40, 3.5f), sh::Segment(c, 88, c, 118, 3.5f), sh::Segment(10, c, 40, c, 3.5f),
                    sh::Segment(88, c, 118, c, 3.5f), sh::Circle(c, c, 4.5f)}),
         Color::White(), 2.5f);
  return {img, {}};
}

Drawn DotReticle() {
  auto img = std::make_shared<sc::Image>(64, 64);
  Painter p(*img);
  p.Icon(sh::Circle(32, 32, 7), kRed, 3.0f);
  return {img, {}};
}

Drawn HitMarker() {
  auto img = std::make_shared<sc::Image>(128, 128);
  Painter p(*img);
  p.Icon(sh::Union({sh::Segment(30, 30, 50, 50, 4), sh::Segment(98, 30, 78, 50, 4), sh::Segment(30, 98, 50, 78, 4),
                    sh::Segment(98, 98, 78, 78, 4)}),
         Color::White(), 2.5f);
  return {img, {}};
}

Drawn Scratch() {
  auto img = std::make_shared<sc::Image>(512, 512);
  Painter p(*img);
  // Three torn slashes from top right to bottom left, thickest in the middle, with ragged edges.
  for (int k = 0; k < 3; ++k) {
    const float off = 95.0f * static_cast<float>(k - 1);
    const sc::Vector2 a(400.0f + off, 40.0f + 0.3f * off), b(110.0f + off, 470.0f + 0.2f * off);
    // Builds the same slash at a chosen width, so the dark wound and the brighter core share one
    // path and one ragged pattern.
    const auto slash = [a, b, k](float widthScale) {
      return [a, b, k, widthScale](float x, float y) {
        const sc::Vector2 ab = b - a, ap = sc::Vector2(x, y) - a;
        const float t = sc::math::Clamp01(glm::dot(ap, ab) / glm::dot(ab, ab));
        // A vector at right angles to the slash that grows towards the middle, where it bends the
        // path by 8% of its length.
        const sc::Vector2 bow = sc::Vector2(ab.y, -ab.x) * (0.08f * std::sin(3.1416f * t));
        // Two waves push the edge in or out by at most 4 pixels; adding k shifts the first one so
        // that the three slashes differ.
        const float ragged = 2.5f * std::sin(0.21f * x + 0.13f * y + static_cast<float>(k)) + 1.5f * std::sin(0.57f * y);
        const float width = widthScale * 16.0f * std::pow(std::sin(3.1416f * t), 0.7f);
        return glm::length(ap - ab * t - bow) - width + ragged;
      };
    };
    p.Fill(slash(1.0f), Color(0.42f, 0.02f, 0.02f, 0.92f));
    p.Fill(slash(0.45f), Color(0.78f, 0.06f, 0.04f, 0.95f));
    for (int d = 0; d < 2; ++d) {  // drips
      const float t = 0.35f + 0.3f * static_cast<float>(d);
      const sc::Vector2 at = a + (b - a) * t;
      // Drips lengthen from slash to slash: 40, 65 and 90 pixels.
      p.Fill(sh::Segment(at.x, at.y, at.x + 3.0f, at.y + 40.0f + 25.0f * static_cast<float>(k), 3.5f),
             Color(0.5f, 0.02f, 0.02f, 0.85f));
    }
  }
  return {img, {}};
}

}  // namespace content::drawings
