/*
 * Builds the Bullet box for a collider and finds nearest points by clamping in the object's local
 * space.
 */
#include "engine/physics/box_collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/physics/detail/convert.h"

namespace sc {

void BoxCollider::SetCenter(const Vector3& c) {
  center_ = c;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& s) {
  size_ = s;
  ShapeChanged();
}

btCollisionShape* BoxCollider::CreateShape(const Vector3& scale, Vector3& localOrigin) const {
  localOrigin = center_;
  // Bullet takes half lengths: size (2, 1, 1) at scale 3 gives (3, 1.5, 1.5). The floor keeps a
  // zero size from producing a flat shape.
  const Vector3 half = glm::max(glm::abs(size_) * scale * 0.5f, Vector3(1e-4f));
  auto* shape = new btBoxShape(detail::ToBt(half));
  // Bullet keeps the margin inside the box; keep it small against thin boxes.
  shape->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
  return shape;
}

Vector3 BoxCollider::ClosestPoint(const Vector3& position) const {
  const Vector3 local = transform().InverseTransformPoint(position);
  const Vector3 half = glm::abs(size_) * 0.5f;
  // The limits are unscaled because the point was brought into local space first; TransformPoint
  // puts the scale back.
  return transform().TransformPoint(glm::clamp(local, center_ - half, center_ + half));
}

}  // namespace sc
