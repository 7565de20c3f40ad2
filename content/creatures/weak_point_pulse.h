#pragma once
// Makes a weak point glow orange in a slow pulse (on its renderer's own material copy).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace content {

class WeakPointPulse : public sc::Component {
 public:
  sc::Color glow{0.55f, 0.22f, 0.0f, 1.0f};  // added to the orange body at the pulse's height
  float period = 0.8f;  // seconds per pulse

  void Update() override;
  float brightness() const;  // 0..1 now

 private:
  float time_ = 0.0f;
};

}  // namespace content
