#pragma once
// A small skeleton (Creature / Root / Spine / Neck) and clips that pose it, for animation tests.
#include <cmath>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "tests/support/headless_world.h"

namespace sc::test {

// A frame time that is exact in binary, so normalised times compare exactly.
inline constexpr float kTick = 0.125f;

class AnimTest : public HeadlessWorldTest {
 public:
  // The spine held at a fixed yaw.
  static ClipPtr Hold(const std::string& name, float yaw, bool loop = true, float length = 1.0f) {
    return ClipBuilder(name, length)
        .Loop(loop)
        .Euler("Root/Spine", 0, {0, yaw, 0})
        .Euler("Root/Spine", length, {0, yaw, 0})
        .Build();
  }
  // The spine turning linearly from `from` to `to` degrees of yaw over the clip.
  static ClipPtr Ramp(const std::string& name, float from, float to, bool loop, float length = 1.0f) {
    return ClipBuilder(name, length)
        .Loop(loop)
        .Slerp()
        .Euler("Root/Spine", 0, {0, from, 0})
        .Euler("Root/Spine", length, {0, to, 0})
        .Build();
  }

 protected:
  AnimTest() {
    creature = Make("Creature");
    root = &Make("Root", creature)->transform();
    spine = &Make("Spine", &root->gameObject())->transform();
    neck = &Make("Neck", &spine->gameObject())->transform();
  }

  void Tick(int frames = 1) { Step(frames, kTick); }

  // Signed local yaw in (-180, 180].
  static float Yaw(const Transform* t) {
    float y = t->localEulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
  }

  GameObject* creature;
  Transform* root;
  Transform* spine;
  Transform* neck;
};

}  // namespace sc::test
