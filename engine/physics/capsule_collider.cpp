/*
 * Turns a capsule's radius, full height and axis into world dimensions through Scaled, which both
 * CreateShape and ClosestPoint use, so the Bullet shape and the nearest-point answer agree. The
 * setters store a value and then call ShapeChanged, without which the old shape would stay in use.
 */
#include "engine/physics/capsule_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/detail/shape_math.h"

namespace sc {
namespace {
struct Dimensions {
  float radius;
  float halfSegment;  // centre to the centre of either cap
};

Dimensions Scaled(float radius, float height, int axis, const Vector3& scale) {
  const Vector3 s = glm::abs(scale);
  const float along = axis == 0 ? s.x : axis == 2 ? s.z : s.y;
  const float across = axis == 0   ? std::max(s.y, s.z)
                       : axis == 2 ? std::max(s.x, s.y)
                                   : std::max(s.x, s.z);
  const float r = std::max(std::fabs(radius) * across, 1e-4f);
  return {r, std::max(0.0f, std::fabs(height) * along * 0.5f - r)};
}

Vector3 Axis(int axis) { return axis == 0 ? math::kRight : axis == 2 ? math::kForward : math::kUp; }
}  // namespace

void CapsuleCollider::SetCenter(const Vector3& c) {
  center_ = c;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // An axis out of range goes to the nearer end: 5 becomes Z.
  direction_ = std::clamp(axis, 0, 2);
  ShapeChanged();
}

btCollisionShape* CapsuleCollider::CreateShape(const Vector3& scale, Vector3& localOrigin) const {
  localOrigin = center_;
  const Dimensions d = Scaled(radius_, height_, direction_, scale);
  // Bullet's capsule height is the distance between the cap centres, hence twice the half segment.
  if (direction_ == kAxisX) return new btCapsuleShapeX(d.radius, 2.0f * d.halfSegment);
  if (direction_ == kAxisZ) return new btCapsuleShapeZ(d.radius, 2.0f * d.halfSegment);
  return new btCapsuleShape(d.radius, 2.0f * d.halfSegment);
}

Vector3 CapsuleCollider::ClosestPoint(const Vector3& position) const {
  const Transform& t = transform();
  const Dimensions d = Scaled(radius_, height_, direction_, t.lossyScale());
  const Vector3 c = t.TransformPoint(center_);
  // Only the rotation is applied here, since Scaled has already put the scale into halfSegment.
  const Vector3 axis = t.rotation() * Axis(direction_);
  return detail::ClosestOnCapsule(position, c - axis * d.halfSegment, c + axis * d.halfSegment,
                                  d.radius);
}

}  // namespace sc
