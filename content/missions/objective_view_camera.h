#pragma once
// The view behind the objective screen: before the player is armed, a camera stands at the
// chosen level's start node, so the brief is read over the landscape to be hunted. It switches
// itself off once the mission leaves the objective state (the rifle's camera takes over).
#include "engine/core/component.h"

namespace content {

class ObjectiveViewCamera : public sc::Component {
 public:
  float eyeLift = 0.0f;  // metres above the start node

  void Start() override;
  void Update() override;
};

}  // namespace content
