#pragma once
// A box around `center` (local space) with edge lengths `size`, scaled by the transform.
#include "engine/physics/collider.h"

namespace sc {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(const Vector3& size, const Vector3& center = Vector3(0.0f))
      : center_(center), size_(size) {}

  const Vector3& center() const { return center_; }
  const Vector3& size() const { return size_; }
  void SetCenter(const Vector3& c);
  void SetSize(const Vector3& s);

  Vector3 ClosestPoint(const Vector3& position) const override;
  Kind kind() const override { return Kind::Box; }

 protected:
  btCollisionShape* CreateShape(const Vector3& scale, Vector3& localOrigin) const override;

 private:
  Vector3 center_{0.0f};
  Vector3 size_{1.0f};
};

}  // namespace sc
