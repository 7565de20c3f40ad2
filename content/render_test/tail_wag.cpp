/*
 * Sets each bone's yaw afresh from the time, replacing its earlier rotation, so no error builds
 * up; the angles add along a parented chain.
 */
#include "content/render_test/tail_wag.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace content {

void TailWag::Update() {
  for (size_t i = 0; i < bones.size(); ++i) {
    const float phase = sc::Time::time * speed - static_cast<float>(i) * phaseStep;
    bones[i]->SetLocalRotation(sc::math::Euler(0.0f, amplitude * std::sin(phase), 0.0f));
  }
}

}  // namespace content
