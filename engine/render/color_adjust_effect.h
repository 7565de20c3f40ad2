#pragma once
// Image effect on a camera: saturation, brightness and contrast, then a tint; the x-ray view
// uses it to wash the world out so the glowing organs stand out.
// Switched on and off with the component's enabled flag.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace sc {

class ColorAdjustEffect : public Component {
 public:
  float saturation = 0.15f;  // 0 grey, 1 unchanged
  float brightness = 0.8f;   // multiplier
  float contrast = 1.25f;    // around mid grey
  Color tint{0.75f, 0.88f, 1.0f, 1.0f};

  // The effect applied to one colour (what the shader does per pixel).
  Color Apply(const Color& c) const;
};

}  // namespace sc
