#pragma once
// The turn and move of a creature's frame step, written for throughput: a mission steps
// thousands of creatures per frame, and the general-purpose helpers chain several dependent
// square roots. Results equal math::LookRotation / math::Lerp / math::MoveTowards up to rounding.
#include <cmath>

#include "engine/core/math.h"

namespace game::steering {

// The rotation whose forward axis points along d with world up as up (yaw about Y, then pitch
// about X, down positive), unnormalised, with its length in `norm`. Each half-angle rotation is
// built from the identity (cos a/2, sin a/2) ~ (1 + cos a, sin a), so no angle is computed.
// A zero d gives the identity; a vertical d falls back to math::LookRotation.
inline sc::Quaternion LookAlongScaled(const sc::Vector3& d, float& norm) {
  norm = 1.0f;
  const float h2 = d.x * d.x + d.z * d.z;
  const float len2 = h2 + d.y * d.y;
  if (len2 < 1e-12f) return sc::math::kIdentity;
  if (h2 < 1e-10f * len2) return sc::math::LookRotation(d, sc::math::kUp);
  const float h = std::sqrt(h2), len = std::sqrt(len2);
  // Yaw (cos y, sin y) = (d.z, d.x) / h; near 180 degrees use (sin y, 1 - cos y) instead.
  float yc, ys, yNorm2;
  if (d.z >= 0.0f) {
    yc = h + d.z;
    ys = d.x;
    yNorm2 = 2.0f * h * yc;
  } else {
    yc = d.x;
    ys = h - d.z;
    yNorm2 = 2.0f * h * ys;
  }
  // Pitch (cos p, sin p) = (h, -d.y) / len; cos p >= 0, so 1 + cos p never vanishes.
  const float pc = len + h, ps = -d.y;
  norm = std::sqrt(yNorm2 * 2.0f * len * pc);
  return sc::Quaternion(yc * pc, yc * ps, ys * pc, -ys * ps);
}

inline sc::Quaternion LookAlong(const sc::Vector3& d) {
  float norm;
  const sc::Quaternion q = LookAlongScaled(d, norm);
  return q * (1.0f / norm);
}

// One frame's turn from `from` toward the rotation goal / goalNorm by factor t (clamped): the
// linear interpolation of rotations the short way round, left unnormalised (a transform
// normalises what it is given). Scaling both ends by goalNorm spares a division.
inline sc::Quaternion TurnToward(const sc::Quaternion& from, const sc::Quaternion& goal, float goalNorm, float t) {
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  const float dot = from.w * goal.w + from.x * goal.x + from.y * goal.y + from.z * goal.z;
  const float a = (1.0f - t) * goalNorm, b = dot < 0.0f ? -t : t;
  return sc::Quaternion(a * from.w + b * goal.w, a * from.x + b * goal.x, a * from.y + b * goal.y,
                        a * from.z + b * goal.z);
}

inline sc::Quaternion TurnToward(const sc::Quaternion& from, const sc::Quaternion& goal, float t) {
  return TurnToward(from, goal, 1.0f, t);
}

// Toward target by at most maxStep, landing on it when closer.
inline sc::Vector3 MoveTowards(const sc::Vector3& current, const sc::Vector3& target, float maxStep) {
  const sc::Vector3 d = target - current;
  const float len2 = d.x * d.x + d.y * d.y + d.z * d.z;
  if (len2 == 0.0f || len2 <= maxStep * maxStep) return target;
  return current + d * (maxStep / std::sqrt(len2));
}

inline float Distance(const sc::Vector3& a, const sc::Vector3& b) {
  const sc::Vector3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace game::steering
