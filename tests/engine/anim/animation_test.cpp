/*
 * Plays named clips on the small skeleton and reads the spine's yaw to tell which clip is posing
 * it and how far along it is. Each test adds its clips, starts one and advances in ticks of 0.125
 * s, so a 1 s clip lasts eight ticks at speed 1. The state fetched by name exposes the time, speed
 * and wrap mode that the tests read or change between ticks.
 */
#include "engine/anim/animation.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/anim/anim_fixture.h"

namespace sc::test {
namespace {

constexpr float kTol = 0.01f;

class AnimationTest : public AnimTest {
 protected:
  // The AnimTest constructor has already built the skeleton, so creature is valid here.
  AnimationTest() : player(creature->AddComponent<Animation>()) {}
  Animation* player;
};

TEST_F(AnimationTest, PlayStopsOthersAndAdvancesAtTheClipSpeed) {
  player->AddClip(Ramp("spin", 0, 90, true));
  player->AddClip(Hold("rest", 10));
  EXPECT_FALSE(player->isPlaying());

  ASSERT_TRUE(player->Play("spin"));
  player->State("spin")->speed = 2.0f;
  Tick(2);
  EXPECT_TRUE(player->IsPlaying("spin"));
  EXPECT_FLOAT_EQ((*player)["spin"]->normalizedTime(), 0.5f);
  EXPECT_FLOAT_EQ(player->State("spin")->length(), 1.0f);
  EXPECT_NEAR(Yaw(spine), 45.0f, kTol);
  // Four ticks at speed 2 add 1.0 to the 0.5 reached. The pose uses the fraction of 1.5, so yaw is
  // 45 again.
  Tick(4);
  EXPECT_FLOAT_EQ(player->State("spin")->normalizedTime(), 1.5f) << "a looping clip's time keeps growing";
  EXPECT_NEAR(Yaw(spine), 45.0f, kTol);

  ASSERT_TRUE(player->Play("rest"));
  EXPECT_FALSE(player->IsPlaying("spin"));
  EXPECT_FLOAT_EQ(player->State("spin")->time, 0.0f) << "stopping rewinds";
  Tick();
  EXPECT_NEAR(Yaw(spine), 10.0f, kTol);

  LogCapture log;
  EXPECT_FALSE(player->Play("missing"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(player->IsPlaying("rest"));
}

TEST_F(AnimationTest, AClipPlayedOnceStopsAtItsEndHoldingTheLastPose) {
  player->AddClip(Ramp("fire", 0, 90, false));
  player->Play("fire");
  // Seven ticks reach 0.875, and 0.875 × 90 = 78.75. The eighth applies the end pose, then stops
  // and rewinds.
  Tick(7);
  EXPECT_TRUE(player->IsPlaying("fire"));
  EXPECT_NEAR(Yaw(spine), 78.75f, kTol);
  Tick();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FLOAT_EQ(player->State("fire")->time, 0.0f);
  EXPECT_NEAR(Yaw(spine), 90.0f, kTol);
  spine->SetLocalRotation(math::kIdentity);
  Tick(2);
  EXPECT_NEAR(Yaw(spine), 0.0f, kTol) << "a stopped player leaves the bones alone";

  // Resuming from a set time, as a reload picks up where it was.
  player->State("fire")->SetNormalizedTime(0.5f);
  player->Play("fire");
  // One tick on from 0.5 is 0.625, and 0.625 × 90 = 56.25.
  Tick();
  EXPECT_NEAR(Yaw(spine), 56.25f, kTol);

  player->State("fire")->wrapMode = WrapMode::ClampForever;
  Tick(8);
  EXPECT_TRUE(player->IsPlaying("fire"));
  EXPECT_NEAR(Yaw(spine), 90.0f, kTol);
}

TEST_F(AnimationTest, CrossFadeBlendsInAndStopsTheClipFadedOut) {
  player->AddClip(Hold("a", 0));
  player->AddClip(Hold("b", 60));
  player->Play("a");
  Tick();
  ASSERT_TRUE(player->CrossFade("b", 2 * kTick));
  // The first tick already counts towards the fade: weight 0.5 gives 30, and the second tick
  // reaches 1 and stops "a".
  Tick();
  EXPECT_NEAR(Yaw(spine), 30.0f, kTol);
  EXPECT_TRUE(player->IsPlaying("a"));
  Tick();
  EXPECT_NEAR(Yaw(spine), 60.0f, kTol);
  EXPECT_FALSE(player->IsPlaying("a"));
  EXPECT_TRUE(player->IsPlaying("b"));
}

}  // namespace
}  // namespace sc::test
