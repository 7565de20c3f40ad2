/*
 * Rounds a time span up to whole frames and steps them.
 */
#include "tests/support/headless_world.h"

#include <cmath>

namespace sc::test {

void HeadlessWorldTest::StepSeconds(float seconds, float dt) {
  // Without the small subtraction, a quotient such as 12.00001 would become 13 frames.
  int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
  Step(frames, dt);
}

}  // namespace sc::test
