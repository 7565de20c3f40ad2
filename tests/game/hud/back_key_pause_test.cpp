/*
 * Presses Escape at successive stages of one mission and checks that it pauses and resumes play
 * but does nothing on the objective screen, with the play area hidden or after completion. The
 * stages share one test because each press acts on the state left by the one before.
 */
#include "game/hud/back_key_pause.h"

#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "tests/game/hud/hud_scene.h"

namespace game::test {
namespace {

class BackKeyPauseTest : public HudScene {
 protected:
  // Press and release get a frame each, so the next call is seen as a new press.
  void Back() {
    world.input().Key(sc::KeyCode::Escape, true);
    Step();
    world.input().Key(sc::KeyCode::Escape, false);
    Step();
  }
};

TEST_F(BackKeyPauseTest, PausesAPlayedMissionResumesItAndLeavesOtherScreensAlone) {
  Build();
  ASSERT_NE(hud->gameObject().GetComponent<BackKeyPause>(), nullptr) << "the mission HUD carries it";
  StepSeconds(0.5f);
  Back();
  EXPECT_EQ(gm->m_GameState, State::Objective) << "the objective screen waits for Begin";

  Click("Btn_Begin");
  StepSeconds(0.5f);
  Back();
  EXPECT_EQ(gm->m_GameState, State::Pause);
  EXPECT_TRUE(hud->mg_Pause->activeSelf());
  EXPECT_EQ(sc::Time::timeScale, 0.0f);
  // Frames still run at a time scale of 0, so the key is read while paused.
  Back();
  EXPECT_EQ(gm->m_GameState, State::GamePlay);
  EXPECT_FALSE(hud->mg_Pause->activeSelf());
  EXPECT_EQ(sc::Time::timeScale, 1.0f);

  // The play area slid away (the walk between assault positions, the bullet camera): no pause.
  hud->mg_PlayArea->transform().SetLocalScale(sc::Vector3(0.0f));
  Back();
  EXPECT_EQ(gm->m_GameState, State::GamePlay);
  hud->mg_PlayArea->transform().SetLocalScale(sc::Vector3(1.0f));

  Complete();
  StepSeconds(0.5f);
  Back();
  EXPECT_EQ(gm->m_GameState, State::LC);
  EXPECT_FALSE(hud->mg_Pause->activeSelf());
}

}  // namespace
}  // namespace game::test
