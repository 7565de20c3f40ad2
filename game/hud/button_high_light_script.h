#pragma once
// A periodic pulse on a button: after delayTime seconds, a looping scale punch, started only while
// the button stands at unit scale (so a second punch never starts on top of a running one).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game {

class ButtonHighLightScript : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  float changeAmount = 0.1f;
  float totalTime = 0.25f;  // the punch lasts twice this
  float delayTime = 2.0f;
  bool isLocal = false;  // no effect
  bool IgnoreTimeScale = false;

  void OnEnable() override;
  // Restarts the wait before the pulse.
  void StartAnim();

 private:
  sc::Routine PulseAfterDelay();
  uint64_t waiting_ = 0;
};

}  // namespace game
