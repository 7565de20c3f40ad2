#pragma once
// Assault shot resolution on the rifle's ray node: the cross-hair label each frame (the
// pteranodon's head unlabelled), the alert once the player stands at the wave position (the
// free hunt's alert in mode 3), the shot ray with its spread, and every hit resolved at once by
// the assault table: no freeze, no bullet camera. Keeps the same four special-shot counters as
// the sniper's resolution, which the result screen reads.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/physics/raycast_hit.h"

namespace game {

class RayCastFire_Assault : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<RayCastFire_Assault> myScript;
  int projectilecount = 1;    // rays per shot; set by the rifle at start
  float inaccuracy = 0.1f;    // spread half-width per unit forward; set by the rifle each frame
  sc::Prefab impactnormal;    // bullet hole on untagged scenery
  sc::Prefab impactBlood;     // not used by the shot
  float mf_DamgeVal = 20.0f;  // body hit damage (other than "Comp_Body")
  sc::RaycastHit hit;         // the last shot ray's hit
  sc::RaycastHit Updatehit;   // the last cross-hair probe's hit
  int mi_HeadShots = 0;
  int mi_LungShots = 0;
  int mi_BrainShots = 0;
  int mi_HeartShots = 0;
  int mi_BodyShots = 0;  // body hits (no special counter); the result screen shows them

  void Awake() override;
  void Update() override;

  void fire();
  void firebullet();
  void BulletFired(sc::Vector3 posToMove);  // no bullet camera: does nothing
};

}  // namespace game
