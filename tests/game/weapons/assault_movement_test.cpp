// The walk between wave positions: acceleration kept across walks, the locks of the walk and
// their release on arrival, the pause.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/hud/page_anim_handler.h"
#include "tests/game/weapons/assault_scene.h"

namespace game::test {
namespace {

// Adds to the assault scene the play area handler on which the arrival schedules the HUD's return,
// plus helpers to start a walk and measure it.
class WaveWalkTest : public AssaultSceneTest {
 protected:
  WaveWalkTest() { hud->mg_PlayArea = Make("PlayArea", &hud->gameObject())->AddComponent<PageAnimHandler>(); }

  // The level's hand-over: the next position set, the player no longer there, the walk called.
  void SendTo(sc::GameObject* position) {
    // The target has to be in place before the call, and the flag must be cleared because a true
    // value left by an earlier walk would end a wait on mb_Reached at once.
    walk->mt_MovetoPos = position;
    walk->mb_Reached = false;
    walk->MovetoNextWavePos();
  }
  // The rig starts at the origin and wave positions lie along +Z, so z alone is the distance
  // walked.
  float Travelled() const { return rig->transform().position().z; }
};

TEST_F(WaveWalkTest, TheFirstWalkAcceleratesToFourAndTheNextStartsAtThatSpeed) {
  StartPlay();
  SendTo(WavePosition(30.0f));
  StepSeconds(0.1f);  // the walk starts 0.1 s after the call
  StepSeconds(2.0f);
  EXPECT_NEAR(walk->walkSpeed(), 1.0f, 0.05f);  // 0.5 m/s²
  EXPECT_NEAR(Travelled(), 1.0f, 0.1f);         // ½ · 0.5 · 2²
  // Reaching 4 m/s takes 8 s and 16 m; the other 14 m take 3.5 s. The walk therefore needs about
  // 11.6 s with its delay, well inside the 20 s allowed.
  ASSERT_TRUE(StepUntil([&] { return walk->mb_Reached; }, 20.0f));
  EXPECT_GE(walk->walkSpeed(), 4.0f) << "reached top speed";
  // Speed grows in whole frame steps, so it may pass 4 by less than one frame's gain, 0.5 / 60
  // m/s.
  EXPECT_LT(walk->walkSpeed(), 4.0f + 0.5f * sc::test::kFrame + 1e-4f);
  EXPECT_NEAR(Travelled(), 30.0f, 1e-4f);

  // One second at the kept 4 m/s leads from 30 to 34 m; a start from rest would cover only 0.25 m.
  SendTo(WavePosition(40.0f));
  StepSeconds(0.1f + 1.0f);
  EXPECT_NEAR(Travelled(), 34.0f, 0.1f) << "the second walk goes at 4 m/s from its start";
}

TEST_F(WaveWalkTest, TheWalkUnzoomsAndLocksTheViewAndArrivalGivesItBack) {
  StartPlay();
  // The rifle is zoomed and the view turned aside beforehand, so the walk has something to undo.
  rifle->Is_ZoomMode = true;
  lookObj->transform().SetLocalEulerAngles({10.0f, 30.0f, 0.0f});
  sc::LogCapture log;
  SendTo(WavePosition(3.0f, 90.0f));
  // Checked before any step: the zoom ends within the call itself, not after the 0.1 s delay.
  EXPECT_FALSE(rifle->Is_ZoomMode);
  // Three metres from rest take about 3.5 s, so half a second in, the walk is surely still under
  // way.
  StepSeconds(0.5f);
  ASSERT_TRUE(walk->walking());
  EXPECT_FALSE(look->enabled());
  EXPECT_TRUE(body->mb_AutoMove);
  EXPECT_FALSE(body->isenabled);
  EXPECT_NEAR(rig->transform().eulerAngles().y, 90.0f, 1e-3f) << "turned to the position's facing";
  EXPECT_NEAR(sc::math::Distance(lookObj->transform().forward(), rig->transform().forward()), 0.0f, 1e-4f)
      << "the view looks straight ahead";

  ASSERT_TRUE(StepUntil([&] { return walk->mb_Reached; }, 10.0f));
  EXPECT_FALSE(walk->walking());
  EXPECT_TRUE(look->enabled());
  EXPECT_FALSE(body->mb_AutoMove);
  EXPECT_TRUE(body->isenabled);
  EXPECT_TRUE(hud->mg_PlayArea->IsInvoking("Call_TweenIn")) << "the HUD slides back in 0.25 s later";
  EXPECT_TRUE(log.Contains("Reached TargetPos"));
  // Another second without movement shows that arrival ends the walk rather than just raising the
  // flag.
  const sc::Vector3 there = rig->transform().position();
  StepSeconds(1.0f);
  EXPECT_EQ(rig->transform().position(), there) << "the walk has ended";
}

TEST_F(WaveWalkTest, APauseHoldsTheWalkWhereItStands) {
  StartPlay();
  SendTo(WavePosition(30.0f));
  StepSeconds(2.0f);
  const float before = Travelled();
  ASSERT_GT(before, 0.0f);
  manager->m_GameState = GameManager::e_GameState::Pause;
  StepSeconds(1.0f);
  // Exact equality is meant: not even one frame of movement may pass during the pause.
  EXPECT_EQ(Travelled(), before);
  manager->m_GameState = GameManager::e_GameState::GamePlay;
  StepSeconds(0.5f);
  EXPECT_GT(Travelled(), before);
}

TEST_F(WaveWalkTest, KeyHStartsTheWalk) {
  StartPlay();
  // The key only starts the walk, so the position has to be set first. The 1 s limit leaves room
  // for the start delay.
  walk->mt_MovetoPos = WavePosition(2.0f);
  world.input().Key(sc::KeyCode::H, true);
  Step();
  world.input().Key(sc::KeyCode::H, false);
  EXPECT_TRUE(StepUntil([&] { return Travelled() > 0.0f; }, 1.0f));
}

TEST_F(WaveWalkTest, RetryGoesToTheMenuThroughTheLoadingScene) {
  world.scenes().Register(scenes::kLoading, [](sc::SceneBuild&) {});
  // A different name is stored first, so the menu found at the end must have been written by
  // Retry. The active scene is the loading one, and the stored name tells it where to go next.
  StaticVariables::_sSceneToLoad = "elsewhere";
  StartPlay();
  walk->Retry();
  Step();
  EXPECT_EQ(world.activeScene().name(), scenes::kLoading);
  EXPECT_EQ(StaticVariables::_sSceneToLoad, scenes::kMenu);
}

}  // namespace
}  // namespace game::test
