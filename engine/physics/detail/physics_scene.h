#pragma once
// The Bullet world behind PhysicsWorld: registration of colliders and bodies, transform sync,
// the step with force application and write-back, trigger bookkeeping and queries.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/detail/collision_rules.h"
#include "engine/physics/detail/proxies.h"
#include "engine/physics/detail/scene_dynamics_world.h"
#include "engine/physics/detail/trigger_tracker.h"
#include "engine/physics/raycast_hit.h"

namespace sc {
class Collider;
class Rigidbody;
}  // namespace sc

namespace sc::detail {

struct SweepResult {
  bool hit = false;
  float fraction = 1.0f;
  Vector3 normal{0.0f};
  Collider* collider = nullptr;
};

class PhysicsScene {
 public:
  PhysicsScene();
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  btDiscreteDynamicsWorld& bullet() { return *world_; }

  // Colliders: switched on / off (notify: the trigger partners get their exits).
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c, bool notify);
  void ShapeChanged(Collider& c);
  // Rigid bodies: switched on / off, kinematic or dynamic changed, mass / gravity / factors.
  void AddBody(Rigidbody& b);
  void RemoveBody(Rigidbody& b);
  void BodyRoleChanged(Rigidbody& b);
  void BodyStateChanged(Rigidbody& b);
  // Moves the Bullet body of a dynamic Rigidbody to its transform at once.
  void TeleportBody(Rigidbody& b);

  // Brings Bullet up to date: everything after a change besides transforms, else the colliders
  // on `layers` (a mask) and the bodies whose transforms moved since the last sync. Moved
  // colliders on other layers, and without `allBodies` the bodies without a collider (no query
  // meets them), wait for a sync that asks for them.
  void Sync(uint32_t layers = ~0u, bool allBodies = true);
  void Step(float dt);
  // From the proxies' transform listeners: queue for the next sync.
  void ColliderMoved(ColliderProxy& p);
  void BodyMoved(BodyProxy& b);

  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
               int mask, bool hitTriggers);
  void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int mask,
                  bool hitTriggers, std::vector<RaycastHit>& out);
  void OverlapSphere(const Vector3& center, float radius, int mask, bool hitTriggers,
                     std::vector<Collider*>& out);
  // Sweeps a convex shape against non-trigger colliders other than `self`; hits on surfaces the
  // motion leaves (normal along the motion) are ignored.
  SweepResult Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                    const Collider* self);
  // Sum of the pushes that take `self` out of the non-trigger colliders it overlaps.
  Vector3 Depenetration(Collider& self);

  // The collider a Bullet object (and compound child index) stands for.
  Collider* ColliderOf(const btCollisionObject* o, int childIndex) const;
  btTransform WorldTransformOf(const ColliderProxy& p) const;

  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& g);
  int colliderCount() const { return static_cast<int>(colliders_.size()); }
  int triggerContactCount() const { return triggers_.count(); }

 private:
  void SyncAll();
  void SyncMoved(uint32_t layers, bool allBodies);
  void ClearMovedBodies();
  void NoteSleepers();
  // The layers of the queued colliders (looked at again after any layer change).
  uint32_t MovedLayers();
  // The layers a ray can meet anything but terrain on (looked at again after any change).
  uint32_t ShapeLayers();
  // Some contact matters this step: a trigger or a dynamic body with a collider is in Bullet.
  bool ContactsWanted() const;
  void RefreshAttachment(ColliderProxy& p);
  void AddStandalone(ColliderProxy& p);
  void RemoveStandalone(ColliderProxy& p);
  void RebuildShape(ColliderProxy& p);
  void SyncCollider(ColliderProxy& p);
  // The broadphase box of a moved collider, grown by a slack when the collider leaves it.
  void UpdateMovedBox(ColliderProxy& p);
  void WakeBodiesTouching(const btVector3& mn, const btVector3& mx);
  void SyncBody(BodyProxy& b);
  void RebuildBody(BodyProxy& b);
  void RemoveBodyFromBullet(BodyProxy& b);
  void ApplyBodyState(BodyProxy& b);
  void PushBody(BodyProxy& b, float dt);
  void PullBody(BodyProxy& b);
  void CollectTriggerContacts(std::vector<TriggerTracker::Touch>& out);
  bool ClipRay(const Vector3& origin, const Vector3& dir, float maxDistance, float& t0, float& t1);
  struct RaySegment {
    Vector3 from, to;
    float t0, t1;  // distances of from and to along the ray
  };
  // The part of the ray inside the world's bounds; false when there is nothing to hit.
  bool CastSegment(const Vector3& origin, const Vector3& direction, float maxDistance,
                   uint32_t layers, RaySegment& seg);

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<RuleDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<SceneDynamicsWorld> world_;
  RuleOverlapFilter filter_;
  TriggerTracker triggers_;

  std::vector<ColliderProxy*> colliders_;  // registered, in the order they were switched on
  std::vector<BodyProxy*> bodies_;         // registered Rigidbodies, same order
  std::vector<ColliderProxy*> terrains_;   // terrain colliders in Bullet: rays test them first
  // Registered colliders and bodies whose transforms changed since the last sync.
  std::vector<ColliderProxy*> movedColliders_;
  std::vector<BodyProxy*> movedBodies_;
  uint32_t movedLayers_ = 0;         // layer bits of movedColliders_
  uint64_t movedLayersAt_ = 0;       // GameObject::layerChanges() when movedLayers_ was built
  uint32_t shapeLayers_ = 0;         // see ShapeLayers
  uint64_t shapeLayersAt_ = 0;
  bool shapeLayersStale_ = true;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  bool dirty_ = true;  // something besides transforms changed
  int addedSinceOptimize_ = 0;
  int triggersInBullet_ = 0;  // trigger colliders with their own collision object in Bullet
  bool anySleeping_ = false;  // during Sync: some dynamic body with a collider is asleep
};

}  // namespace sc::detail
