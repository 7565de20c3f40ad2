/*
 * Scales intensity by a sine wave, so opacity swings between 60% and 100% of it.
 */
#include "engine/render/screen_bleed_effect.h"

#include <cmath>

namespace sc {

float ScreenBleedEffect::PulseAt(float seconds) const {
  const float wave = 0.5f + 0.5f * std::sin(seconds * pulseRate * 2.0f * math::kPi);
  return intensity * (0.6f + 0.4f * wave);
}

}  // namespace sc
