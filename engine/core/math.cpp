/*
 * Implements the scalar, angle, vector and rotation helpers, with degrees at the interface and
 * radians only around the trigonometry. The angle helpers build on one another: DeltaAngle wraps
 * through Repeat, and LerpAngle and MoveTowardsAngle work from the signed difference it returns.
 * Rotation code deals with zero-length and parallel vectors before normalising a cross product.
 * Nothing is stored between calls; SmoothDamp's caller holds its velocity.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace sc::math {

float MoveTowards(float current, float target, float maxStep) {
  if (std::fabs(target - current) <= maxStep) return target;
  // A negative maxStep moves away from the target.
  return current + (target > current ? maxStep : -maxStep);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxStep) {
  Vector3 d = target - current;
  float len = glm::length(d);
  // The zero test matters when maxStep is negative, where the division below would otherwise be by
  // zero.
  if (len <= maxStep || len == 0.0f) return target;
  return current + d / len * maxStep;
}

float Repeat(float t, float length) {
  // Floor, unlike fmod, wraps negatives upward: -30 with length 360 gives 330. The clamp catches
  // results that rounding pushes just outside the range.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Repeat360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  // Adding 360 to a tiny negative remainder can round to exactly 360, which must become 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // A triangle wave: t = 7 with length 5 gives 5 - |7 - 5| = 3.
  return length - std::fabs(t - length);
}

float DeltaAngle(float a, float b) {
  float d = Repeat(b - a, 360.0f);
  // From 10 to 350 the wrapped difference is 340, which becomes -20, the short way round.
  if (d > 180.0f) d -= 360.0f;
  return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxStep) {
  float d = DeltaAngle(current, target);
  if (-maxStep < d && d < maxStep) return target;
  // Aims at current + d rather than target so the motion takes the short way: 350 towards 10 by 5
  // gives 355.
  return MoveTowards(current, current + d, maxStep);
}

// Follows the target like a critically damped spring. The caller must pass the same velocity
// variable each time, as it carries the motion from one step to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed; the default infinite maxSpeed leaves it unchanged.
  change = Clamp(change, -maxChange, maxChange);
  float goal = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = goal + (change + temp) * e;
  // True when the step has passed the target; the result is then pinned there and the velocity
  // becomes zero.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0.0f;
  }
  return out;
}

int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

float Magnitude(const Vector3& v) { return glm::length(v); }

Vector3 Normalize(const Vector3& v) {
  float len = glm::length(v);
  return len > 1e-5f ? v / len : Vector3(0.0f);
}

float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

float Angle(const Vector3& from, const Vector3& to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine slightly past 1, where acos returns NaN.
  return std::acos(Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(degrees * kDeg2Rad, Normalize(axis));
}

Quaternion Euler(float x, float y, float z) {
  // Applied Z first, then X, then Y.
  return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Vector3 EulerAngles(const Quaternion& qIn) {
  Quaternion q = glm::normalize(qIn);
  // Rotation matrix of q = Ry * Rx * Rz. m[col][row] in glm.
  glm::mat3 m = glm::mat3_cast(q);
  // Element (row 1, col 2) = -sin(x).
  float sx = -m[2][1];
  sx = Clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // Near a pitch of 90 degrees either way, cos(x) nears zero and so do all four elements read
  // here, leaving atan2 only rounding noise.
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Repeat360(x * kRad2Deg), Repeat360(y * kRad2Deg), Repeat360(z * kRad2Deg)};
}

Quaternion LookRotation(const Vector3& forwardIn, const Vector3& upIn) {
  Vector3 f = Normalize(forwardIn);
  // Normalize returns either unit length or zero, so 0.5 separates the two cases.
  if (glm::length(f) < 0.5f) return kIdentity;
  Vector3 r = glm::cross(upIn, f);
  if (glm::length(r) < 1e-6f) {
    // Looking straight along the up axis: pick any perpendicular right.
    r = glm::cross(std::fabs(f.x) < 0.9f ? kRight : kForward, f);
    // Leaves the part of the chosen axis perpendicular to f: looking straight up gives +X as
    // right.
    r = glm::cross(f, r);
  }
  r = glm::normalize(r);
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns
  return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = Normalize(from), b = Normalize(to);
  float d = glm::dot(a, b);
  if (d >= 1.0f - 1e-6f) return kIdentity;
  // Opposite directions have a zero cross product, so a half turn about any perpendicular axis is
  // used; kUp serves when a lies along X.
  if (d <= -1.0f + 1e-6f) {
    Vector3 axis = glm::cross(kRight, a);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(kUp, a);
    return glm::angleAxis(kPi, glm::normalize(axis));
  }
  Vector3 axis = glm::normalize(glm::cross(a, b));
  return glm::angleAxis(std::acos(Clamp(d, -1.0f, 1.0f)), axis);
}

Quaternion Lerp(const Quaternion& a, const Quaternion& bIn, float t) {
  t = Clamp01(t);
  // q and -q are the same rotation; flipping the sign blends along the shorter arc.
  Quaternion b = glm::dot(a, bIn) < 0 ? -bIn : bIn;
  Quaternion r(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
               a.z + (b.z - a.z) * t);
  return glm::normalize(r);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  // Differences below roughly 0.16 degrees read as zero, so RotateTowards snaps to its goal there.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(std::min(d, 1.0f)) * 2.0f * kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3; a negative limit is clamped to 0 by Slerp
  // and stays at from.
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace sc::math
