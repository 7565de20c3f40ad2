#pragma once
// The global volume: every sound plays at its own gain × AudioListener::volume(). The value is
// process-wide and survives scene loads (and worlds). The component itself carries nothing; scenes
// may put one on the camera.
#include "engine/core/component.h"

namespace sc {

class AudioListener : public Component {
 public:
  static float volume() { return volume_; }
  // Clamped to [0, 1]; applied to every playing sound at once.
  static void SetVolume(float v);

 private:
  static inline float volume_ = 1.0f;
};

}  // namespace sc
