#pragma once
// Swings a chain of bones from side to side, each a little after the one before, so skinning
// shows in the render test scene.
#include <vector>

#include "engine/core/component.h"

namespace sc {
class Transform;
}

namespace content {

class TailWag : public sc::Component {
 public:
  std::vector<sc::Transform*> bones;
  float amplitude = 18.0f;  // degrees per bone
  float speed = 3.0f;       // radians per second
  float phaseStep = 0.7f;   // radians between bones

  void Update() override;
};

}  // namespace content
