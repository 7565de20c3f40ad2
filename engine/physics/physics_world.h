#pragma once
// The world's physics: a Bullet collision and dynamics world holding every live collider and
// rigid body. Each fixed step it brings colliders up to their transforms, steps the dynamic
// bodies, writes their poses back to their transforms and dispatches trigger contacts.
// Queries bring moved colliders up to date first, so they see transforms changed by code in the
// same frame.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world_service.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"

namespace sc {

class Collider;
class Rigidbody;
class World;
namespace detail {
class PhysicsScene;
}

class PhysicsWorld : public WorldService {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  void FixedStep(float fixedDt) override;

  Vector3 gravity() const;
  void SetGravity(const Vector3& g);

  // Brings every collider and kinematic body up to its transform. Cheap when nothing moved.
  void SyncTransforms();

  // The closest hit along the ray within maxDistance (which may be math::kInfinity).
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
               int layerMask = kDefaultRaycastLayers,
               QueryTriggers triggers = QueryTriggers::Ignore);
  // One hit per collider, nearest first.
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                     float maxDistance, int layerMask = kDefaultRaycastLayers,
                                     QueryTriggers triggers = QueryTriggers::Ignore);
  // Colliders overlapping the sphere, in the order they were created.
  std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                       int layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore);

  // Counts for tests and tools.
  int colliderCount() const;
  int triggerContactCount() const;

  detail::PhysicsScene& scene() { return *scene_; }

 private:
  std::unique_ptr<detail::PhysicsScene> scene_;
};

// Static access to the physics of the running world (World::current()).
struct Physics {
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      RaycastHit& hit, int layerMask = kDefaultRaycastLayers,
                      QueryTriggers triggers = QueryTriggers::Ignore);
  static bool Raycast(const Vector3& origin, const Vector3& direction,
                      float maxDistance = math::kInfinity, int layerMask = kDefaultRaycastLayers,
                      QueryTriggers triggers = QueryTriggers::Ignore);
  static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                       int layerMask = kDefaultRaycastLayers,
                       QueryTriggers triggers = QueryTriggers::Ignore);
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = math::kInfinity,
                                            int layerMask = kDefaultRaycastLayers,
                                            QueryTriggers triggers = QueryTriggers::Ignore);
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                              int layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Ignore);
  static Vector3 gravity();
  static void SetGravity(const Vector3& g);
  static void SyncTransforms();
};

}  // namespace sc
