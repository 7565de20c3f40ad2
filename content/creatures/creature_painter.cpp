/*
 * Chooses one flat colour for a body face from the species' palette and pattern. Paint sets a base
 * by part, fades it to the belly colour off the legs, lets Marked override it with the dark colour
 * and ends in Jitter. The result depends only on the face and the species, so a rebuild repeats
 * it. Callbacks from For hold a pointer to the painter, which must outlive them.
 */
#include "content/creatures/creature_painter.h"

#include <cmath>

namespace content {
namespace {

using sc::Color;
using sc::Vector2;
using sc::Vector3;
namespace math = sc::math;

// Angle from the top, folded to 0..pi whichever side the face is on.
float FromTop(float theta) { return theta > math::kPi ? 2.0f * math::kPi - theta : theta; }

float Smooth(float e0, float e1, float x) {
  const float t = math::Clamp01((x - e0) / (e1 - e0));
  return t * t * (3.0f - 2.0f * t);
}

// Distances to the nearest and second nearest feature point of a jittered grid (cell = 1).
Vector2 Worley(const Vector2& p, float seed) {
  const float cx = std::floor(p.x), cy = std::floor(p.y);
  float f1 = 1e9f, f2 = 1e9f;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const Vector3 cell(cx + static_cast<float>(dx), cy + static_cast<float>(dy), seed);
      const Vector2 pt(cell.x + 0.15f + 0.7f * Hash01(cell, 1.0f), cell.y + 0.15f + 0.7f * Hash01(cell, 2.0f));
      const float d = glm::length(pt - p);
      if (d < f1) {
        f2 = f1;
        f1 = d;
      } else if (d < f2) {
        f2 = d;
      }
    }
  return {f1, f2};
}

Color Scale(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

Color BodyPainter::Jitter(const Color& c, const Vector3& at) const {
  return Scale(c, 0.94f + 0.12f * Hash01(at * 7.0f));
}

bool BodyPainter::Marked(PartKind part, const FaceSpot& spot) const {
  const PatternPlan& p = s_.pattern;
  if (p.kind == PatternKind::None) return false;
  const bool leg = part == PartKind::HindLeg || part == PartKind::FrontLeg;
  if (leg && !p.legs) return false;
  if (part == PartKind::Jaw) return false;
  const float top = FromTop(spot.theta);
  // Angles from the top in radians: 1.35 keeps marks on the back, 2.05 lets them reach a little
  // past the sides.
  if (!leg && top > (p.dorsal ? 1.35f : 2.05f)) return false;
  const float seed = static_cast<float>(static_cast<int>(part)) * 3.1f;
  const float scale = std::max(p.scale, 0.01f);
  switch (p.kind) {
    // A stripe and its gap together take `scale` metres, and coverage is the stripe's share.
    // Leaving out wobble and seed, s = 0.9 at scale 0.4 gives 2.25, whose fraction 0.25 is marked
    // at coverage 0.45, while s = 1.0 gives 0.5 and is not.
    case PatternKind::Stripes: {
      const float wobble = 0.18f * std::sin(spot.theta * 3.0f + seed);
      const float band = spot.s / scale + wobble + seed;
      return band - std::floor(band) < p.coverage;
    }
    case PatternKind::Spots: {
      const Vector2 w = Worley(Vector2(spot.s, spot.around) / scale, seed);
      return w.x < 0.5f * p.coverage;
    }
    // The two nearest distances are almost equal along the border between feature points, so this
    // marks the interiors and leaves seams in the base colour, which narrow as coverage nears 1.
    case PatternKind::Patches: {
      const Vector2 w = Worley(Vector2(spot.s, spot.around) / scale, seed);
      return w.y - w.x > 0.35f * (1.0f - p.coverage);
    }
    case PatternKind::Saddle:
      return part == PartKind::Torso && top < 1.25f && spot.u > 0.15f && spot.u < 0.7f;
    case PatternKind::None: break;
  }
  return false;
}

Color BodyPainter::Paint(PartKind part, const FaceSpot& spot) const {
  const Palette& c = s_.colors;
  const bool leg = part == PartKind::HindLeg || part == PartKind::FrontLeg;
  Color col = c.main;
  if (leg) {
    const LegPlan& plan = part == PartKind::HindLeg ? s_.hind : s_.front;
    const bool wing = plan.style == LegStyle::Wing;
    // Returning here keeps markings off the feet.
    if (!wing && spot.u > 0.9f) return Jitter(c.feet, spot.position);
    col = Scale(col, 0.93f);
  } else {
    const float belly = part == PartKind::Jaw ? Smooth(1.2f, 1.9f, FromTop(spot.theta))
                                              : Smooth(1.75f, 2.4f, FromTop(spot.theta));
    col = math::Lerp(col, c.belly, belly);
  }
  if (Marked(part, spot)) col = c.dark;
  return Jitter(col, spot.position);
}

}  // namespace content
