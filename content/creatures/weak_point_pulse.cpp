/*
 * Swings a material's emission between a quarter and the whole of glow along a sine.
 */
#include "content/creatures/weak_point_pulse.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace content {

float WeakPointPulse::brightness() const {
  // A period under 0.05 s counts as 0.05, so zero never divides.
  return 0.5f + 0.5f * std::sin(2.0f * sc::math::kPi * time_ / std::max(period, 0.05f));
}

void WeakPointPulse::Update() {
  time_ += sc::Time::deltaTime;
  if (auto* r = GetComponent<sc::Renderer>()) {
    const float k = 0.25f + 0.75f * brightness();
    r->material()->emission = {glow.r * k, glow.g * k, glow.b * k, 1.0f};
  }
}

}  // namespace content
