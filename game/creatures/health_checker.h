#pragma once
// A guarded volume's health bar: every physics step, each attacking creature part (layer 10, its
// creature in Attack) inside the trigger drains the bar by mf_Healthval / 100 per second while the
// mission is in play; an empty bar fails the mission. The bar never refills.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_image.h"

namespace game {

class HealthChecker : public sc::Component {
 public:
  static constexpr int kAttackLayer = 10;

  float mf_Healthval = 1.0f;
  sc::Ref<sc::UiImage> im_HealthBar;  // fill amount = the bar

  void OnTriggerStay(sc::Collider& other) override;
};

}  // namespace game
