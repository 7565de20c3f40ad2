#pragma once
// A sphere around `center` (local space); its radius scales with the largest scale axis.
#include "engine/physics/collider.h"

namespace sc {

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float radius, const Vector3& center = Vector3(0.0f))
      : center_(center), radius_(radius) {}

  const Vector3& center() const { return center_; }
  float radius() const { return radius_; }
  void SetCenter(const Vector3& c);
  void SetRadius(float r);

  Vector3 ClosestPoint(const Vector3& position) const override;
  Kind kind() const override { return Kind::Sphere; }

 protected:
  btCollisionShape* CreateShape(const Vector3& scale, Vector3& localOrigin) const override;

 private:
  Vector3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace sc
