#pragma once
// Scene-wide lighting, fog and sky, set by each scene's builder.
#include "engine/core/math.h"

namespace sc {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
  static inline Color ambientLight{0.42f, 0.45f, 0.5f, 1.0f};
  static inline bool fog = false;
  static inline Color fogColor{0.7f, 0.78f, 0.85f, 1.0f};
  static inline FogMode fogMode = FogMode::Linear;
  static inline float fogStartDistance = 50.0f;
  static inline float fogEndDistance = 400.0f;
  static inline float fogDensity = 0.01f;
  // The sky gradient cameras with Skybox clearing draw: zenith, horizon, below the horizon.
  static inline Color skyTopColor{0.32f, 0.52f, 0.82f, 1.0f};
  static inline Color skyHorizonColor{0.72f, 0.8f, 0.88f, 1.0f};
  static inline Color skyGroundColor{0.45f, 0.47f, 0.45f, 1.0f};

  // Back to the defaults above.
  static void Reset();
  // Fraction of the surface colour left after fog at a view distance (1: no fog).
  static float FogFactor(float distance);
};

}  // namespace sc
