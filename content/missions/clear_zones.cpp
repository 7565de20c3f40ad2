/*
 * Collects shapes on the ground plan and tells how likely scenery is to be kept at a point. Lanes
 * and triangles store a bounding box when added, so KeepChance can reject most far points before
 * the exact test.
 */
#include "content/missions/clear_zones.h"

#include <algorithm>

namespace content {
namespace {

// Clamping t keeps the nearest point between the ends, which rounds a lane's ends. A lane of zero
// length uses t = 0 and acts as a circle around a.
float SquaredDistanceToSegment(sc::Vector2 p, sc::Vector2 a, sc::Vector2 b) {
  const sc::Vector2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  const sc::Vector2 d = p - (a + t * ab);
  return glm::dot(d, d);
}

float Squared(float v) { return v * v; }

float Cross(sc::Vector2 a, sc::Vector2 b) { return a.x * b.y - a.y * b.x; }

// Accepts either winding, as only mixed signs mean outside; a point on an edge counts as inside.
bool InTriangle(sc::Vector2 p, sc::Vector2 a, sc::Vector2 b, sc::Vector2 c) {
  const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
  const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

bool Outside(sc::Vector2 p, sc::Vector2 lo, sc::Vector2 hi, float margin) {
  return p.x < lo.x - margin || p.y < lo.y - margin || p.x > hi.x + margin || p.y > hi.y + margin;
}

}  // namespace

void ClearZones::AddLane(sc::Vector2 a, sc::Vector2 b, float halfWidth) {
  const sc::Vector2 w(halfWidth);
  lanes_.push_back({a, b, halfWidth, glm::min(a, b) - w, glm::max(a, b) + w});
}

void ClearZones::AddThinned(sc::Vector2 a, sc::Vector2 b, sc::Vector2 c, float keep) {
  thinned_.push_back({a, b, c, keep, glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))});
}

// Circles and lanes win over thinning, and only they grow by the margin. Overlapping triangles
// don't multiply: 0.6 and 0.4 give 0.4.
float ClearZones::KeepChance(sc::Vector2 p, float margin) const {
  for (const Circle& c : circles_) {
    const sc::Vector2 d = p - c.c;
    if (glm::dot(d, d) < Squared(c.r + margin)) return 0.0f;
  }
  for (const Lane& l : lanes_)
    if (!Outside(p, l.lo, l.hi, margin) && SquaredDistanceToSegment(p, l.a, l.b) < Squared(l.halfWidth + margin))
      return 0.0f;
  float keep = 1.0f;
  for (const Triangle& t : thinned_)
    if (!Outside(p, t.lo, t.hi, 0.0f) && InTriangle(p, t.a, t.b, t.c)) keep = std::min(keep, t.keep);
  return keep;
}

}  // namespace content
