#pragma once
// An endless upward drift: the local y runs to 150 over 5 seconds, then restarts.
#include "engine/core/component.h"

namespace game {

class EffectSlide : public sc::Component {
 public:
  static constexpr float kTargetY = 150.0f;
  static constexpr float kSeconds = 5.0f;

  void Start() override;
};

}  // namespace game
