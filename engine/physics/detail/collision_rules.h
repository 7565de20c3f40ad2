#pragma once
// Which pairs of collision objects Bullet looks at:
//   - never two parts of one Rigidbody, nor two colliders of one object;
//   - a dynamic body against anything (contacts);
//   - a trigger against anything but static world geometry (terrain, mesh), whatever moves them;
//   - nothing else (two colliders that no physics step moves never need a contact).
#include <btBulletDynamicsCommon.h>

namespace sc {
class Collider;
class Rigidbody;
class GameObject;
}  // namespace sc

namespace sc::detail {

struct ObjectRole {
  Collider* collider = nullptr;    // null for a dynamic body
  Rigidbody* rigidbody = nullptr;  // the body it belongs to, if any
  const GameObject* object = nullptr;
  bool dynamic = false;
  bool trigger = false;
  bool geometry = false;
};

// Broadphase filter groups by role, so the pair filter turns down most pairs (two colliders
// nothing moves into contact) before looking at either side's components.
enum RoleGroup : int {
  kGroupCollider = 1 << 6,
  kGroupTrigger = 1 << 7,
  kGroupDynamic = 1 << 8,
};

ObjectRole RoleOf(const btCollisionObject* o);
bool WantPair(const ObjectRole& a, const ObjectRole& b);
inline bool IsTriggerPair(const ObjectRole& a, const ObjectRole& b) {
  return a.trigger || b.trigger;
}

class RuleOverlapFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

class RuleDispatcher : public btCollisionDispatcher {
 public:
  explicit RuleDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {}
  // Trigger pairs are tested even when neither side is awake in Bullet's sense.
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

}  // namespace sc::detail
