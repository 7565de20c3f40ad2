#pragma once
// A headless world stepped with a fixed frame time, for tests.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/world.h"

namespace sc::test {

inline constexpr float kFrame = 1.0f / 60.0f;

class HeadlessWorldTest : public ::testing::Test {
 protected:
  HeadlessWorldTest() { Random::Seed(12345); }

  void Step(int frames = 1, float dt = kFrame) { world.StepFrames(frames, dt); }
  // Steps until `seconds` of real frame time have passed.
  void StepSeconds(float seconds, float dt = kFrame);
  GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    return world.CreateGameObject(name, parent);
  }

  World world;
};

}  // namespace sc::test
