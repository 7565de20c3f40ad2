#pragma once
// The HUD pieces only some levels use, shown while their level object is switched on: the
// countdown clock of a timed level and the health bar of a guarded bystander, captioned with
// what it guards.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace content {

class LevelHudExtras : public sc::Component {
 public:
  sc::Ref<sc::GameObject> clock;       // carries game::TimerHandler
  float timeLimit = 0.0f;              // seconds; 0: no clock
  sc::Ref<sc::GameObject> guardPanel;  // the bystander's health bar; its "Caption" child shows the label
  bool guarded = false;
  std::string guardLabel;  // "CAMPER", "SUPPLY CAMP"; empty: the caption stays

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace content
