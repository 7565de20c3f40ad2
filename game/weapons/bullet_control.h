#pragma once
// The flying bullet of the bullet camera: accelerates toward the hit point each physics step,
// and on arrival (or on entering a trigger first) applies the shot's damage by the collider's
// tag, bursts blood, releases the creatures and the rifle, fades the screen and ends itself.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace sc {
class Collider;
}

namespace game {

class BulletControl : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  sc::Vector3 _posToMove{0.0f};  // the hit point
  bool isMoveBullet = false;
  float _speed = 50.0f;  // target speed; 3 at launch, 100 from the hand-over
  sc::Ref<sc::GameObject> _bulletMesh;    // visible model; spins about its own y axis
  sc::Ref<sc::GameObject> _gParticeObj;   // trail, off on arrival
  sc::Ref<sc::GameObject> mg_BldParticle; // blood burst, on at arrival
  sc::Ref<sc::GameObject> mg_FireTail;    // fire trail, off at arrival

  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(sc::Collider& other) override;

  // Arrival, once per bullet; `col` is the collider the shot hit (may be null).
  void OnHitWithAI(sc::Collider* col);
  // Damage by tag and the impact effects.
  void OnHitTarget(sc::Collider* col);
  void DisableMeshRenderer();
  void DestroyAfterDelay();
  void SetTimescale();

  float currentSpeed() const { return _OriginalMovementSpeed; }
  bool arrived() const { return onHit; }

 private:
  float _OriginalMovementSpeed = 0.0f;
  bool onHit = false;
};

}  // namespace game
