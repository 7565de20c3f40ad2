/*
 * Works in the frame of the look camera's parent, so angles toward a point and the angles shown
 * can be subtracted directly; the gains turn degrees into pixels of drag.
 */
#include "app/autoplay/look_geometry.h"

#include <cmath>

#include "engine/core/transform.h"

namespace autoplay {

using sc::math::kRad2Deg;

// fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270 becomes
// -90, and -180 becomes 180.
float Wrap180(float d) {
  d = std::fmod(d, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

ViewAngles AnglesToward(const sc::Transform& lookCamera, const sc::Vector3& eye, const sc::Vector3& point) {
  sc::Vector3 d = point - eye;
  if (const sc::Transform* parent = lookCamera.parent()) d = parent->InverseTransformDirection(d);
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  return {std::atan2(d.x, d.z) * kRad2Deg, std::atan2(d.y, flat) * kRad2Deg};
}

ViewAngles ShownAngles(const sc::Transform& lookCamera) {
  const sc::Vector3 e = lookCamera.localEulerAngles();
  // A positive local x rotation tips the view down, hence the minus sign.
  return {Wrap180(e.y), -Wrap180(e.x)};
}

float AngularRadius(float radius, float distance) {
  // Inside the sphere the ratio would exceed 1 and asin would give NaN.
  return distance <= radius ? 90.0f : std::asin(radius / distance) * kRad2Deg;
}

DragGain GainFor(bool touchScheme, float T, int w, int h) {
  const float k = touchScheme ? T / 60.0f : T / 80.0f;
  return {180.0f / static_cast<float>(w) * k, 90.0f / static_cast<float>(h) * k};
}

DragGain AssaultGainFor(float T, int divisor, int w, int h) {
  const float k = T / static_cast<float>(divisor > 0 ? divisor : 80);
  return {180.0f / static_cast<float>(w) * k, 90.0f / static_cast<float>(h) * k};
}

ViewAngles SmoothedAngularSpeed(ViewAngles omega, ViewAngles last, ViewAngles now, float dt) {
  // Only yaw wraps: from 179 to -179 counts as 2 degrees, not -358. dt must not be zero.
  omega.yaw += (Wrap180(now.yaw - last.yaw) / dt - omega.yaw) * 0.2f;
  omega.pitch += ((now.pitch - last.pitch) / dt - omega.pitch) * 0.2f;
  return omega;
}

}  // namespace autoplay
