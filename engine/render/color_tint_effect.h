#pragma once
// Image effect on a camera: tints what the camera (and those below it) drew.
// Switched on and off with the component's enabled flag.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace sc {

class ColorTintEffect : public Component {
 public:
  Color color{1.0f, 0.35f, 0.3f, 1.0f};
  float strength = 0.5f;  // 0: no change, 1: fully multiplied by color
};

}  // namespace sc
