/*
 * Restores the scene-wide defaults and computes how much surface colour survives fog.
 */
#include "engine/render/render_settings.h"

#include <cmath>

namespace sc {

void RenderSettings::Reset() {
  // These values repeat the header's initialisers, so change both together.
  ambientLight = {0.42f, 0.45f, 0.5f, 1.0f};
  fog = false;
  fogColor = {0.7f, 0.78f, 0.85f, 1.0f};
  fogMode = FogMode::Linear;
  fogStartDistance = 50.0f;
  fogEndDistance = 400.0f;
  fogDensity = 0.01f;
  skyTopColor = {0.32f, 0.52f, 0.82f, 1.0f};
  skyHorizonColor = {0.72f, 0.8f, 0.88f, 1.0f};
  skyGroundColor = {0.45f, 0.47f, 0.45f, 1.0f};
}

float RenderSettings::FogFactor(float d) {
  if (!fog) return 1.0f;
  switch (fogMode) {
    case FogMode::Linear: {
      const float span = fogEndDistance - fogStartDistance;
      // An empty or inverted range becomes a hard edge, avoiding a division by zero.
      if (span <= 0) return d < fogStartDistance ? 1.0f : 0.0f;
      // With the defaults, a distance of 225 gives (400 - 225) / 350 = 0.5.
      return math::Clamp01((fogEndDistance - d) / span);
    }
    case FogMode::Exponential:
      return math::Clamp01(std::exp(-fogDensity * d));
    case FogMode::ExponentialSquared: {
      const float x = fogDensity * d;
      return math::Clamp01(std::exp(-x * x));
    }
  }
  return 1.0f;
}

}  // namespace sc
