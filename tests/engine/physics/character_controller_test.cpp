#include "engine/physics/character_controller.h"

#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace sc::test {
namespace {

// A 20 × 20 floor with its top at y = 0, a wall whose near face is at z = 3.
class CharacterControllerTest : public PhysicsTest {
 protected:
  CharacterControllerTest() {
    MakeBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    MakeBox("wall", {0, 2, 3.5f}, {20, 4, 1});
    player = Make("player");
    player->transform().SetPosition({0, 0.5f, 0});  // feet half a metre above the floor
    cc = player->AddComponent<CharacterController>(0.5f, 2.0f, Vector3(0, 1, 0));
  }
  Vector3 feet() const { return player->transform().position(); }

  GameObject* player;
  CharacterController* cc;
};

TEST_F(CharacterControllerTest, LandsAndStaysGroundedOnTheFloor) {
  cc->Move({0, -0.2f, 0});
  EXPECT_FALSE(cc->isGrounded());
  EXPECT_NEAR(feet().y, 0.3f, 1e-3f);
  cc->Move({0, -1.0f, 0});
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_TRUE(cc->collisionFlags() & kCollisionBelow);
  EXPECT_NEAR(feet().y, 0.0f, 0.05f);
  EXPECT_GE(feet().y, 0.0f);
  // Tiny gravity steps keep it on the ground without sinking.
  for (int i = 0; i < 30; ++i) {
    cc->Move({0.01f, -0.003f, 0});
    EXPECT_TRUE(cc->isGrounded()) << i;
  }
  EXPECT_GE(feet().y, 0.0f);
  EXPECT_NEAR(feet().x, 0.3f, 1e-3f);
}

TEST_F(CharacterControllerTest, AWallBlocksAndTheControllerSlidesAlongIt) {
  cc->Move({0, -1, 0});
  const uint32_t flags = cc->Move({0, -0.1f, 5});
  EXPECT_TRUE(flags & kCollisionSides);
  EXPECT_TRUE(flags & kCollisionBelow);
  EXPECT_LE(feet().z, 2.5f);
  EXPECT_GT(feet().z, 2.4f);
  // Into the wall at an angle: the sideways part goes through.
  cc->Move({2, -0.1f, 2});
  EXPECT_NEAR(feet().x, 2.0f, 0.05f);
  EXPECT_LE(feet().z, 2.5f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({2, 1, -5}, {0, 0, 1}, 100.0f, hit));
  EXPECT_EQ(hit.collider, cc);
}

TEST_F(CharacterControllerTest, StepsUpLowLedgesOnly) {
  MakeBox("kerb", {0, 0.1f, 1.5f}, {20, 0.2f, 1});  // 0.2 m: walked up
  MakeBox("block", {5, 0.3f, 1.5f}, {2, 0.6f, 1});  // 0.6 m: stops the controller
  player->transform().SetPosition({0, 0, 0});
  cc->Move({0, -0.1f, 0});
  for (int i = 0; i < 10; ++i) cc->Move({0, -0.1f, 0.2f});
  EXPECT_GT(feet().z, 1.5f);
  EXPECT_NEAR(feet().y, 0.2f, 0.05f);
  EXPECT_TRUE(cc->isGrounded());

  player->transform().SetPosition({5, 0, 0});
  cc->Move({0, -0.1f, 0});
  for (int i = 0; i < 10; ++i) cc->Move({0, -0.1f, 0.2f});
  EXPECT_LT(feet().z, 0.5f);
  EXPECT_NEAR(feet().y, 0.0f, 0.05f);
}

TEST_F(CharacterControllerTest, InTheAirOrSwitchedOff) {
  player->transform().SetPosition({0, 5, 0});
  cc->Move({0, -0.1f, 0});
  EXPECT_FALSE(cc->isGrounded());
  cc->SetEnabled(false);
  EXPECT_EQ(cc->Move({0, -10, 0}), kCollisionNone);
  EXPECT_NEAR(feet().y, 4.9f, 1e-4f);
}

}  // namespace
}  // namespace sc::test
