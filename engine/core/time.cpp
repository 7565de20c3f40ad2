/*
 * Returns the shared frame clocks, timeScale and fixedDeltaTime to their declared starting values.
 */
#include "engine/core/time.h"

namespace sc {

void Time::Reset() {
  deltaTime = unscaledDeltaTime = 0.0f;
  time = unscaledTime = 0.0f;
  timeAsDouble = unscaledTimeAsDouble = 0.0;
  fixedDeltaTime = 0.02f;
  timeScale = 1.0f;
  frameCount = 0;
  inFixedStep = false;
}

}  // namespace sc
