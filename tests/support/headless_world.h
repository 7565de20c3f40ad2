#pragma once
// A headless world stepped with a fixed frame time, for tests.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/random.h"
#include "engine/core/world.h"

namespace sc::test {

inline constexpr float kFrame = 1.0f / 60.0f;

class HeadlessWorldTest : public ::testing::Test {
 protected:
  HeadlessWorldTest() : worldStore_(std::make_unique<World>()), world(*worldStore_) { Random::Seed(12345); }
  // The world goes first, so its objects' OnDestroy may still use the fixture's members.
  void TearDown() override { worldStore_.reset(); }

  void Step(int frames = 1, float dt = kFrame) { world.StepFrames(frames, dt); }
  // Steps until `seconds` of real frame time have passed.
  void StepSeconds(float seconds, float dt = kFrame);
  GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    return world.CreateGameObject(name, parent);
  }

  std::unique_ptr<World> worldStore_;
  World& world;
};

}  // namespace sc::test
