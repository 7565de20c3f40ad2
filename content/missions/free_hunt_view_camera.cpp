#include "content/missions/free_hunt_view_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace content {

void FreeHuntViewCamera::Update() {
  if (!started_) {
    yaw_ = transform().eulerAngles().y;
    started_ = true;
  }
  // Unscaled: the set-up screen may stand while the game clock is held.
  yaw_ += degreesPerSecond * sc::Time::unscaledDeltaTime;
  if (yaw_ >= 360.0f) yaw_ -= 360.0f;
  transform().SetRotation(sc::math::Euler(pitch, yaw_, 0.0f));
}

}  // namespace content
