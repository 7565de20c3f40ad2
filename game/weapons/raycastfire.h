#pragma once
// Sniper shot resolution on the rifle's ray node: the cross-hair label each frame, the shot ray
// with its spread, special shots (head, brain, heart, lungs) handed to the bullet camera with every
// creature frozen, immediate damage for other creature hits, bullet holes on scenery, and the
// mission's special-shot counters.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast_hit.h"

namespace game {

class DinoBehaviourHandler;

class raycastfire : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<raycastfire> _instance;
  int projectilecount = 1;   // rays per shot; set by the rifle at start
  float inaccuracy = 0.1f;   // spread half-width per unit forward; set by the rifle at start
  sc::Prefab impactnormal;   // bullet hole on untagged scenery
  float mf_DamgeVal = 50.0f; // body hit damage (other than "Comp_Body")
  sc::RaycastHit hit;        // the last shot ray's hit
  sc::RaycastHit Updatehit;  // the last cross-hair probe's hit
  int mi_HeadShots = 0;
  int mi_LungShots = 0;
  int mi_BrainShots = 0;
  int mi_HeartShots = 0;
  int mi_BodyShots = 0;  // immediate creature body hits (not weak points); the result screen shows them

  void Awake() override;
  void Update() override;

  // One shot: projectilecount rays.
  void fire();
  void firebullet();
  // Whether the hit is a special shot; if so counts it and stops that creature.
  bool ShowBulletFire(const sc::RaycastHit& _hit);
  // Starts the bullet camera toward posToMove.
  void BulletFired(sc::Vector3 posToMove);
  // The bullet camera toward the last shot's hit point (the last creature's killing shot).
  void Call_FinalBullet();

  // The collider of the last shot's hit while it still exists (hit.collider is a plain pointer).
  sc::Collider* hitCollider() const { return hitCollider_.get(); }
  // The creature the last shot hit, even once the hit collider itself is gone (a weak point).
  DinoBehaviourHandler* hitCreature() const { return hitCreature_.get(); }

 private:
  void ResolveImmediateHit(const sc::RaycastHit& _hit);
  sc::Ref<sc::Collider> hitCollider_;
  sc::Ref<DinoBehaviourHandler> hitCreature_;
};

}  // namespace game
