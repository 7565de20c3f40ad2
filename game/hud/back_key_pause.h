#pragma once
// Put on the mission HUD's object: Esc (and the phone's Back key, which arrives as Esc) presses
// the HUD's pause button while the mission is played with its play area on screen, and its
// resume button while the pause screen is open. Other screens (objective, results) ignore it.
#include "engine/core/component.h"

namespace game {

class BackKeyPause : public sc::Component {
 public:
  void Update() override;
};

}  // namespace game
