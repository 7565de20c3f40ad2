#pragma once
// Base of every collider. A collider takes part in ray casts, trigger contacts and rigid-body
// contacts while it is enabled on an object active in the hierarchy; it follows its transform
// (world position, rotation and scale) every physics step and before every query. Tag and layer
// are its object's, read at the time of the query.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/bounds.h"

class btCollisionShape;

namespace sc {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderProxy;
class PhysicsScene;
}  // namespace detail

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  int layer() const;
  // The nearest switched-on Rigidbody on this object or an ancestor.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the collider as it stands now.
  Bounds bounds() const;
  // The point on or inside the collider nearest to `position` (the position itself when inside).
  // Exact for boxes, spheres and capsules; other shapes answer with their bounds.
  virtual Vector3 ClosestPoint(const Vector3& position) const;

  void OnEnable() override;
  void OnDisable() override;

  enum class Kind { Box, Sphere, Capsule, Terrain, Mesh, Character };
  virtual Kind kind() const = 0;
  // Static world geometry (terrain, triangle mesh): never part of a moving body or a trigger pair.
  bool isStaticGeometry() const { return kind() == Kind::Terrain || kind() == Kind::Mesh; }
  // Unique for the process; orders trigger contacts.
  uint64_t physicsId() const;

 protected:
  // Subclasses call this when a shape parameter changes; the shape is rebuilt before the next
  // step or query.
  void ShapeChanged();
  // A new Bullet shape for the given absolute world scale, and the shape origin in the object's
  // local (unscaled) space. The caller owns the shape.
  virtual btCollisionShape* CreateShape(const Vector3& scale, Vector3& localOrigin) const = 0;
  PhysicsWorld* physics() const;

 private:
  friend class PhysicsWorld;
  friend class detail::PhysicsScene;
  bool isTrigger_ = false;
  std::unique_ptr<detail::ColliderProxy> proxy_;
};

}  // namespace sc
