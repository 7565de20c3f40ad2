#pragma once
// A capsule around `center` (local space): `height` is the full length including both caps,
// along the local axis `direction` (0 = X, 1 = Y, 2 = Z).
#include "engine/physics/collider.h"

namespace sc {

class CapsuleCollider : public Collider {
 public:
  static constexpr int kAxisX = 0, kAxisY = 1, kAxisZ = 2;

  CapsuleCollider() = default;
  CapsuleCollider(float radius, float height, int direction = kAxisY,
                  const Vector3& center = Vector3(0.0f))
      : center_(center), radius_(radius), height_(height), direction_(direction) {}

  const Vector3& center() const { return center_; }
  float radius() const { return radius_; }
  float height() const { return height_; }
  int direction() const { return direction_; }
  void SetCenter(const Vector3& c);
  void SetRadius(float r);
  void SetHeight(float h);
  void SetDirection(int axis);

  Vector3 ClosestPoint(const Vector3& position) const override;
  Kind kind() const override { return Kind::Capsule; }

 protected:
  btCollisionShape* CreateShape(const Vector3& scale, Vector3& localOrigin) const override;

 private:
  Vector3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = kAxisY;
};

}  // namespace sc
