/*
 * Implements distance shapes, colour functions and the painter that turns them into pixels. A
 * shape is a closure that owns copies of its inputs, so shapes can be nested and returned freely;
 * combining them is just a minimum, maximum or offset of their results. Fill asks the shape for a
 * distance, converts it to coverage, asks the paint for a colour and passes both to Blend. The
 * image accumulates these layers, so the order of Fill calls decides what ends up on top.
 */
#include "content/sprites/painter.h"

#include <algorithm>
#include <cmath>

namespace content {

using sc::Color;
using sc::Vector2;
namespace math = sc::math;

namespace shapes {

Sdf Circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf Ring(float cx, float cy, float r, float halfWidth) {
  return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - halfWidth; };
}

Sdf Arc(float cx, float cy, float r, float halfWidth, float fromDegrees, float toDegrees) {
  const float span = toDegrees - fromDegrees;
  const float a0 = fromDegrees * math::kDeg2Rad, a1 = toDegrees * math::kDeg2Rad;
  const Vector2 e0(cx + r * std::cos(a0), cy + r * std::sin(a0)), e1(cx + r * std::cos(a1), cy + r * std::sin(a1));
  return [=](float x, float y) {
    float a = std::atan2(y - cy, x - cx) * math::kRad2Deg - fromDegrees;
    // Wraps the angle into 0 to 360, measured from the start of the arc. For an arc from -40 to
    // 240 the span is 280: a point at -110 degrees gives -70, wraps to 290 and so is measured to
    // the nearer end cap. toDegrees must not be below fromDegrees, or only the caps remain.
    a -= 360.0f * std::floor(a / 360.0f);
    if (a <= span) return std::fabs(std::hypot(x - cx, y - cy) - r) - halfWidth;
    return std::min(std::hypot(x - e0.x, y - e0.y), std::hypot(x - e1.x, y - e1.y)) - halfWidth;
  };
}

Sdf RoundRect(float x, float y, float w, float h, float radius) {
  const float cx = x + 0.5f * w, cy = y + 0.5f * h;
  // The half size of the inner box left once the corner radius is taken off, so the radius may be
  // at most half the shorter side. With w = 24 and radius 6, hx is 6; a point on the right edge
  // has qx = 6, and 6 - 6 gives distance 0.
  const float hx = 0.5f * w - radius, hy = 0.5f * h - radius;
  return [=](float px, float py) {
    const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}

Sdf Segment(float x0, float y0, float x1, float y1, float halfWidth) {
  const Vector2 a(x0, y0), ab(x1 - x0, y1 - y0);
  // The lower bound avoids dividing zero by zero when both ends coincide; the stroke then becomes
  // a dot.
  const float len2 = std::max(glm::dot(ab, ab), 1e-6f);
  return [=](float x, float y) {
    const Vector2 ap = Vector2(x, y) - a;
    const float t = math::Clamp01(glm::dot(ap, ab) / len2);
    return glm::length(ap - ab * t) - halfWidth;
  };
}

// Finds the nearest edge by squared distance and flips the sign at each edge crossing, so the
// points may run either way round. The list must not be empty, and neighbouring points, including
// last and first, must differ because the edge length is a divisor.
Sdf Polygon(std::vector<Vector2> v) {
  return [v = std::move(v)](float x, float y) {
    const Vector2 p(x, y);
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const Vector2 e = v[j] - v[i], w = p - v[i];
      const Vector2 b = w - e * math::Clamp01(glm::dot(w, e) / glm::dot(e, e));
      d = std::min(d, glm::dot(b, b));
      // One end is tested with >= and the other with <, so a vertex level with the point is not
      // counted for both of its edges.
      const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

Sdf Star(float cx, float cy, float outer, float inner, int points, float rotationDegrees) {
  std::vector<Vector2> v;
  for (int i = 0; i < 2 * points; ++i) {
    // Steps by half a point: with five points that is 36 degrees, alternating outer and inner
    // radius. The default start of -90 is straight up because y points down.
    const float a = (rotationDegrees + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * math::kDeg2Rad;
    const float r = i % 2 ? inner : outer;
    v.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return Polygon(std::move(v));
}

Sdf Heart(float cx, float cy, float size) {
  const float r = 0.3f * size;
  return Union({Circle(cx - 0.27f * size, cy - 0.12f * size, r), Circle(cx + 0.27f * size, cy - 0.12f * size, r),
                Polygon({{cx - 0.55f * size, cy - 0.02f * size},
                         {cx + 0.55f * size, cy - 0.02f * size},
                         {cx, cy + 0.5f * size}})});
}

Sdf Union(Sdf a, Sdf b) {
  return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Sdf Union(std::vector<Sdf> parts) {
  return [parts = std::move(parts)](float x, float y) {
    // An empty list stays at infinity, which Fill treats as nothing to draw.
    float d = math::kInfinity;
    for (const Sdf& s : parts) d = std::min(d, s(x, y));
    return d;
  };
}

Sdf Subtract(Sdf from, Sdf cut) {
  // Negating a distance swaps inside and outside, so the maximum is negative only within `from`
  // and beyond `cut`.
  return [from = std::move(from), cut = std::move(cut)](float x, float y) { return std::max(from(x, y), -cut(x, y)); };
}

Sdf Intersect(Sdf a, Sdf b) {
  return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Sdf Grow(Sdf s, float by) {
  return [s = std::move(s), by](float x, float y) { return s(x, y) - by; };
}

Sdf Outside(Sdf s) {
  return [s = std::move(s)](float x, float y) { return -s(x, y); };
}

}  // namespace shapes

// Blends over straight, not premultiplied, colour. On an empty pixel da is 0, so oa equals sa and
// the source colour is kept in full instead of being darkened by what lies beneath. The early
// return also keeps oa above zero for the division. The caller must pass a position inside the
// image.
void Painter::Blend(int x, int y, const Color& c, float coverage) {
  const float sa = math::Clamp01(c.a * coverage);
  if (sa <= 0.0f) return;
  uint8_t* p = image_.pixel(x, y);
  const float da = static_cast<float>(p[3]) / 255.0f;
  const float oa = sa + da * (1.0f - sa);
  const float src[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i) {
    const float d = static_cast<float>(p[i]) / 255.0f;
    const float v = (math::Clamp01(src[i]) * sa + d * da * (1.0f - sa)) / oa;
    p[i] = static_cast<uint8_t>(std::lround(255.0f * math::Clamp01(v)));
  }
  p[3] = static_cast<uint8_t>(std::lround(255.0f * oa));
}

void Painter::Fill(const Sdf& shape, const Paint& paint, float soft) {
  soft = std::max(soft, 0.5f);
  // Blocks whose centre lies well clear of the edge are wholly in or out: a distance changes at
  // most by the distance moved (twice that allowed, for the ragged shapes).
  constexpr int kBlock = 8;
  // Twice the block's half diagonal plus the blur: about 12.3 pixels for soft = 1. A shape whose
  // value changes by more than 2 per pixel could lose parts to the skip below.
  const float clear = 2.0f * 0.7072f * static_cast<float>(kBlock) + soft;
  for (int by = 0; by < image_.height; by += kBlock)
    for (int bx = 0; bx < image_.width; bx += kBlock) {
      const int ex = std::min(bx + kBlock, image_.width), ey = std::min(by + kBlock, image_.height);
      const float d = shape(0.5f * static_cast<float>(bx + ex), 0.5f * static_cast<float>(by + ey));
      if (d > clear) continue;
      const bool inside = d < -clear;
      for (int y = by; y < ey; ++y)
        for (int x = bx; x < ex; ++x) {
          const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
          // Coverage falls from 1 to 0 across a band `soft` wide centred on the edge: with soft =
          // 10 it runs from 5 pixels inside to 5 outside, and is 0.5 on the edge itself.
          const float coverage = inside ? 1.0f : math::Clamp01(0.5f - shape(px, py) / soft);
          if (coverage > 0.0f) Blend(x, y, paint(px, py), coverage);
        }
    }
  ++image_.version;
}

void Painter::Fill(const Sdf& shape, const Color& color, float soft) {
  Fill(shape, [color](float, float) { return color; }, soft);
}

void Painter::Icon(const Sdf& shape, const Color& body, float outline) {
  // Sampling higher up moves the shadow down: an outline of 4 gives a shift of 2.4 pixels and a
  // blur of 10. Holding the shape by reference is fine because Fill finishes before this call
  // returns.
  Fill([&shape, outline](float x, float y) { return shape(x, y - 0.6f * outline) - outline; }, Color(0, 0, 0, 0.35f),
       2.5f * outline);
  Fill(shapes::Grow(shape, outline), Color(0.08f, 0.08f, 0.1f, 0.85f));
  Fill(shape, body);
}

Color WithAlpha(const Color& c, float a) { return {c.r, c.g, c.b, a}; }

// y0 and y1 must differ, since their difference is the divisor.
Paint VerticalGradient(float y0, float y1, const Color& top, const Color& bottom) {
  return [=](float, float y) { return math::Lerp(top, bottom, (y - y0) / (y1 - y0)); };
}

Paint RadialGradient(float cx, float cy, float r0, float r1, const Color& inner, const Color& outer) {
  return [=](float x, float y) { return math::Lerp(inner, outer, (std::hypot(x - cx, y - cy) - r0) / (r1 - r0)); };
}

}  // namespace content
