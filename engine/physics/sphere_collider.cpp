/*
 * Builds the Bullet sphere and answers closest-point queries, both from one scaled radius so that
 * the two agree.
 */
#include "engine/physics/sphere_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/detail/shape_math.h"

namespace sc {
namespace {
float ScaledRadius(float radius, const Vector3& scale) {
  const Vector3 s = glm::abs(scale);
  // Signs are ignored and the largest axis wins: radius 0.5 at scale (1, -3, 2) gives 1.5.
  return std::fabs(radius) * std::max({s.x, s.y, s.z});
}
}  // namespace

void SphereCollider::SetCenter(const Vector3& c) {
  center_ = c;
  ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

btCollisionShape* SphereCollider::CreateShape(const Vector3& scale, Vector3& localOrigin) const {
  localOrigin = center_;
  // The floor keeps a zero radius or scale from producing an empty shape.
  return new btSphereShape(std::max(ScaledRadius(radius_, scale), 1e-4f));
}

Vector3 SphereCollider::ClosestPoint(const Vector3& position) const {
  const Vector3 c = transform().TransformPoint(center_);
  // A capsule whose two end points coincide is a sphere.
  return detail::ClosestOnCapsule(position, c, c, ScaledRadius(radius_, transform().lossyScale()));
}

}  // namespace sc
