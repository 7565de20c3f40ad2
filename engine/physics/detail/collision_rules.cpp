/*
 * Decides which pairs of Bullet objects get tested, in two stages that share WantPair. The overlap
 * filter turns pairs down in the broadphase, and the dispatcher asks again before the narrow
 * phase, so a pair formed earlier still follows the current roles. RoleOf supplies both with the
 * engine-side owner behind an object's user pointer.
 */
#include "engine/physics/detail/collision_rules.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/proxies.h"
#include "engine/physics/rigidbody.h"

namespace sc::detail {

ObjectRole RoleOf(const btCollisionObject* o) {
  ObjectRole r;
  const auto* h = static_cast<const PhysicsHandle*>(o->getUserPointer());
  // An empty role; two of these never pair, as their null objects compare equal.
  if (!h) return r;
  if (h->body) {
    r.rigidbody = h->body->owner;
    r.object = &r.rigidbody->gameObject();
    r.dynamic = true;
    return r;
  }
  Collider* c = h->collider;
  r.collider = c;
  r.object = &c->gameObject();
  r.rigidbody = c->attachedRigidbody();
  r.trigger = c->isTrigger();
  r.geometry = c->isStaticGeometry();
  return r;
}

bool WantPair(const ObjectRole& a, const ObjectRole& b) {
  if (a.object == b.object) return false;
  // Without the null test, two colliders that have no body would count as parts of the same one.
  if (a.rigidbody && a.rigidbody == b.rigidbody) return false;
  if (IsTriggerPair(a, b)) return !(a.geometry || b.geometry);
  return a.dynamic || b.dynamic;
}

bool RuleOverlapFilter::needBroadphaseCollision(btBroadphaseProxy* p0,
                                                btBroadphaseProxy* p1) const {
  // With neither bit on either side WantPair would refuse anyway, so the component lookups in
  // RoleOf are skipped.
  if (!((p0->m_collisionFilterGroup | p1->m_collisionFilterGroup) & (kGroupTrigger | kGroupDynamic)))
    return false;
  const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
  const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
  return WantPair(RoleOf(o0), RoleOf(o1));
}

bool RuleDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  const ObjectRole ra = RoleOf(a), rb = RoleOf(b);
  if (!WantPair(ra, rb)) return false;
  if (IsTriggerPair(ra, rb)) return true;
  return btCollisionDispatcher::needsCollision(a, b);
}

}  // namespace sc::detail
