#pragma once
// The view behind the free hunt's set-up screen: a camera above the player's stand that turns
// slowly round, looking out over the forest the creatures will come from.
#include "engine/core/component.h"

namespace content {

class FreeHuntViewCamera : public sc::Component {
 public:
  float degreesPerSecond = 4.0f;
  float pitch = 6.0f;  // looking a little down

  void Update() override;

 private:
  float yaw_ = 0.0f;
  bool started_ = false;
};

}  // namespace content
