#pragma once
// A protected character: while an attacking creature's body part (layer 10) stays in its trigger
// it bleeds and its health bar drains (about 10 s of contact); an empty bar kills it and fails
// the mission 1.5 s later.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_image.h"

namespace game {

class CharcterHandler : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static constexpr int kAttackLayer = 10;

  float mf_Healthval = 1.0f;
  sc::Ref<sc::UiImage> im_HealthBar;   // fill amount = visible health
  sc::Ref<sc::GameObject> mg_BloodProj;  // blood decal
  sc::Ref<sc::GameObject> mg_BloodPart;  // bleeding particles
  sc::Ref<sc::Collider> _col;            // the attacking creature part

  void Update() override;
  void OnTriggerStay(sc::Collider& other) override;

  // Bleeding pulses: after `delay`, then every second while health and the attacker remain.
  sc::Routine BloodEffect(float delay);

  bool bleeding() const { return _isdone; }

 private:
  bool _isdone = false;
  uint64_t bloodRoutine_ = 0;
};

}  // namespace game
