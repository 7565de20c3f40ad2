#pragma once
// Image effect on a camera: a red vignette that pulses, for the player being struck.
// Switched on and off with the component's enabled flag.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace sc {

class ScreenBleedEffect : public Component {
 public:
  Color color{0.75f, 0.0f, 0.0f, 1.0f};
  float intensity = 0.85f;   // opacity of the rim at its strongest
  float pulseRate = 1.5f;    // pulses per second (real time)
  float innerRadius = 0.35f; // clear area around the centre, fraction of the half diagonal

  // Vignette opacity at `seconds` of real time, in [0, intensity].
  float PulseAt(float seconds) const;
};

}  // namespace sc
