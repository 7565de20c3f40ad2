/*
 * Forwards a world's physics calls to the PhysicsScene it owns, turning the QueryTriggers choice
 * into a bool and handing list results back by value. The static Physics functions look up the
 * running world's PhysicsWorld at call time, so they hold no state and follow whichever world is
 * current. Without a world, queries report no hit, setters do nothing and gravity falls back to a
 * default.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/world.h"
#include "engine/physics/detail/physics_scene.h"

namespace sc {

PhysicsWorld::PhysicsWorld(World&) : scene_(std::make_unique<detail::PhysicsScene>()) {}
// Defaulted here and not in the header, because unique_ptr needs the complete PhysicsScene type to
// delete it and the header only forward-declares it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float fixedDt) { scene_->Step(fixedDt); }

Vector3 PhysicsWorld::gravity() const { return scene_->gravity(); }
void PhysicsWorld::SetGravity(const Vector3& g) { scene_->SetGravity(g); }
void PhysicsWorld::SyncTransforms() { scene_->Sync(); }

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           RaycastHit& hit, int layerMask, QueryTriggers triggers) {
  return scene_->Raycast(origin, direction, maxDistance, hit, layerMask,
                         triggers == QueryTriggers::Collide);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, int layerMask,
                                                 QueryTriggers triggers) {
  std::vector<RaycastHit> out;
  scene_->RaycastAll(origin, direction, maxDistance, layerMask, triggers == QueryTriggers::Collide,
                     out);
  return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius,
                                                   int layerMask, QueryTriggers triggers) {
  std::vector<Collider*> out;
  scene_->OverlapSphere(center, radius, layerMask, triggers == QueryTriggers::Collide, out);
  return out;
}

int PhysicsWorld::colliderCount() const { return scene_->colliderCount(); }
int PhysicsWorld::triggerContactCount() const { return scene_->triggerContactCount(); }

// ---- static access --------------------------------------------------------------------------

namespace {
// Null when no world is running or the running one has no PhysicsWorld, so callers must test the
// result before using it.
PhysicsWorld* Current() {
  World* w = World::currentOrNull();
  return w ? w->FindService<PhysicsWorld>() : nullptr;
}
}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      RaycastHit& hit, int layerMask, QueryTriggers triggers) {
  PhysicsWorld* pw = Current();
  return pw && pw->Raycast(origin, direction, maxDistance, hit, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggers triggers) {
  RaycastHit hit;
  // Passing a hit selects the overload above, so this does not call itself; the hit details are
  // then dropped.
  return Raycast(origin, direction, maxDistance, hit, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggers triggers) {
  const Vector3 d = end - start;
  const float len = glm::length(d);
  // The direction goes in at full length, with that length also given as the distance limit. Equal
  // end points have no direction, so they count as a miss and leave hit untouched.
  return len > 0.0f && Raycast(start, d, len, hit, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggers triggers) {
  PhysicsWorld* pw = Current();
  return pw ? pw->RaycastAll(origin, direction, maxDistance, layerMask, triggers)
            : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggers triggers) {
  PhysicsWorld* pw = Current();
  return pw ? pw->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

Vector3 Physics::gravity() {
  World* w = World::currentOrNull();
  // Service returns a reference, so only the world itself needs a null test here. With no world
  // the result is 9.81 downwards along Y.
  return w ? w->Service<PhysicsWorld>().gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vector3& g) {
  // Without a running world the value is dropped, not remembered for a later one.
  if (World* w = World::currentOrNull()) w->Service<PhysicsWorld>().SetGravity(g);
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* pw = Current()) pw->SyncTransforms();
}

}  // namespace sc
