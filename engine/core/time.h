#pragma once
// Frame time of the running world. Scaled values stop at time scale 0.
namespace sc {

struct Time {
  static inline float deltaTime = 0.0f;          // scaled frame time
  static inline float unscaledDeltaTime = 0.0f;  // real frame time
  static inline float time = 0.0f;               // scaled seconds since the world started
  static inline float unscaledTime = 0.0f;
  static inline float fixedDeltaTime = 0.02f;
  static inline float timeScale = 1.0f;
  static inline int frameCount = 0;
  // Double-precision clocks used by the schedulers so long runs stay exact.
  static inline double timeAsDouble = 0.0;
  static inline double unscaledTimeAsDouble = 0.0;
  // True while fixed steps run (FixedUpdate sees deltaTime == fixedDeltaTime).
  static inline bool inFixedStep = false;

  static void Reset();
};

}  // namespace sc
