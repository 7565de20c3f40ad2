#pragma once
// Small geometric helpers shared by the primitive colliders.
#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace sc::detail {

inline float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

inline Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  if (len2 <= 1e-12f) return a;
  const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

// Closest point of a sphere-swept segment (a capsule, or a sphere when a == b).
inline Vector3 ClosestOnCapsule(const Vector3& p, const Vector3& a, const Vector3& b, float r) {
  const Vector3 s = ClosestOnSegment(p, a, b);
  const Vector3 d = p - s;
  const float len = glm::length(d);
  if (len <= r) return p;
  return s + d * (r / len);
}

}  // namespace sc::detail
