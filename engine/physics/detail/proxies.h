#pragma once
// Bullet-side state of colliders and rigid bodies, owned by their components.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace sc {
class Collider;
class Rigidbody;
}  // namespace sc

namespace sc::detail {

struct BodyProxy;
class PhysicsScene;

// What a Bullet collision object stands for (its user pointer).
struct PhysicsHandle {
  Collider* collider = nullptr;  // a collider with its own collision object
  BodyProxy* body = nullptr;     // a dynamic body: a compound of its object's colliders
};

struct ColliderProxy final : TransformListener {
  explicit ColliderProxy(Collider& c);
  // Queues the collider for the next sync while it is registered.
  void TransformChanged(Transform& t) override;

  Collider* owner;
  uint64_t id;  // unique for the process, orders trigger pairs
  PhysicsHandle handle;
  btCollisionObject object;
  std::unique_ptr<btCollisionShape> shape;
  Vector3 localOrigin{0.0f};  // shape origin in the object's local space
  Vector3 scale{1.0f};        // absolute world scale the shape was built for
  uint64_t stamp = 0;         // transform change stamp last synced
  bool registered = false;    // enabled on a live object: known to the scene
  bool inBullet = false;      // own collision object is in the Bullet world
  bool inBulletAsTrigger = false;  // counted in the scene's triggers when it went in
  bool shapeDirty = true;
  bool attachDirty = true;
  bool moved = false;             // queued in the scene's moved list
  PhysicsScene* scene = nullptr;  // set while registered: listens to the transform
  Rigidbody* attached = nullptr;  // nearest switched-on Rigidbody on the object or above
  BodyProxy* compound = nullptr;  // dynamic body whose compound shape holds this shape
};

struct BodyProxy final : TransformListener {
  explicit BodyProxy(Rigidbody& b) : owner(&b) { handle.body = this; }
  // Queues the body for the next sync while it is registered.
  void TransformChanged(Transform& t) override;

  Rigidbody* owner;
  PhysicsHandle handle;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionShape> empty;  // stands in when the body has no collider
  std::vector<ColliderProxy*> children;     // compound child order
  Vector3 centerOfMass{0.0f};               // in the object's rotated, scaled local frame
  Vector3 scale{1.0f};
  uint64_t writtenStamp = 0;  // transform stamp after the last write-back or teleport
  bool registered = false;
  bool inBullet = false;
  bool moved = false;             // queued in the scene's moved list
  PhysicsScene* scene = nullptr;  // set while registered: listens to the transform
  bool shapeDirty = true;
  bool stateDirty = true;  // gravity, constraints changed
  bool wake = true;        // velocity or forces changed: wake the body before the next step
};

}  // namespace sc::detail
