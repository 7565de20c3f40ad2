#pragma once
// A steady spin about the object's up direction, RoteationSpeed degrees per second.
#include "engine/core/component.h"

namespace game {

class RotateObject : public sc::Component {
 public:
  float RoteationSpeed = 90.0f;
  bool mb_ZAxis = false;  // no effect

  void Update() override;
};

}  // namespace game
