/*
 * Checks how the mission manager moves between its states and prepares the gun, panels and buttons
 * for a level. The tests build a scene through the shared fixture, change a state, a level or a
 * stored setting, and read the result off the manager, the HUD and the rigs. Set_InitialProperties
 * may be called again after a setting changes, which lets several tests run a table of cases over
 * one scene. Delayed screens are checked shortly before and shortly after they are due.
 */
#include <gtest/gtest.h>

#include "tests/game/mission/mission_scene.h"

namespace game::test {
namespace {

class GameManagerTest : public MissionScene {};

// Failing is accepted only while play is running or paused; from the other states the call leaves
// the state alone and opens no screen. The steps look at 0.95 s and 1.05 s, on either side of the
// 1 s delay.
TEST_F(GameManagerTest, CallLFFailsOnlyFromGamePlayOrPause) {
  Build(1);
  struct Case { State from; bool fails; };
  for (const Case& c : {Case{State::None, false}, Case{State::Objective, false}, Case{State::GamePlay, true},
                        Case{State::Pause, true}, Case{State::LC, false}, Case{State::LF, false},
                        Case{State::Revive, false}}) {
    gm->m_GameState = c.from;
    gm->Call_LF();
    EXPECT_EQ(gm->m_GameState, c.fails ? State::LF : c.from) << static_cast<int>(c.from);
    StepSeconds(0.95f);
    EXPECT_FALSE(FailedScreenOpened());
    StepSeconds(0.1f);
    EXPECT_EQ(FailedScreenOpened(), c.fails) << "the failed screen opens 1 s later";
    StepSeconds(0.6f);
  }
}

TEST_F(GameManagerTest, StartShowsTheObjectiveAndBeginArmsTheSniper) {
  Build(1, 3);
  sc::GameObject* panel = Make("Objective3");
  panel->SetActive(false);
  // Level numbers start at 1 and lists at 0, so level 3 uses the panel at index 2. The same holds
  // for mt_LevelPos below, where index 2 places the rig.
  gm->mlist_LevelObjectives = {Make("Objective1"), Make("Objective2"), panel};
  gm->Show_Objective();
  EXPECT_EQ(gm->m_GameState, State::Objective);
  EXPECT_TRUE(panel->activeSelf());

  LevelInfo* level = SniperLevel(2, 3);
  gm->mt_LevelPos[2]->transform().SetPosition({5.0f, 2.0f, -7.0f});
  gm->Disable_Objective();
  EXPECT_FALSE(panel->activeSelf());
  lm->Enable_Level();
  EXPECT_EQ(gm->m_GameState, State::GamePlay);
  EXPECT_TRUE(sniperRig->activeSelf());
  EXPECT_EQ(sniperRig->transform().position(), sc::Vector3(5.0f, 2.0f, -7.0f));
  Step();
  EXPECT_EQ(gm->scr_LevelInfo.get(), level);
  EXPECT_FALSE(gm->Is_Assault);
  ASSERT_EQ(level->SniperInfo.mlist_Dinos.size(), 2u);
  for (auto& d : level->SniperInfo.mlist_Dinos) EXPECT_EQ(d->mg_Player.get(), sniperRig);
  EXPECT_EQ(hud->Text_TtlTargets->text, "2");
}

// A level without x-ray switches the button off, and an x-ray level with gun 2 switches it on.
// With gun 1 on an x-ray level the button is left as it was, which is why the last two rows differ
// only in their starting value.
TEST_F(GameManagerTest, XRayButtonFollowsTheLevelAndTheGun) {
  Build(1, 5);
  LevelInfo* level = SniperLevel(1, 5);
  gm->mg_BtnXRay = Make("Btn_XRay");
  Begin();
  struct Case { bool levelXRay; int sniperGun; bool before, after; };
  for (const Case& c : {Case{false, 2, true, false}, Case{true, 2, false, true}, Case{true, 1, false, false},
                        Case{true, 1, true, true}}) {
    level->SniperInfo.mb_XRayMode = c.levelXRay;
    SV::mi_Selected_Sniper = c.sniperGun;
    gm->mg_BtnXRay->SetActive(c.before);
    gm->Set_InitialProperties();
    EXPECT_EQ(gm->mg_BtnXRay->activeSelf(), c.after) << c.levelXRay << " gun " << c.sniperGun;
  }
}

TEST_F(GameManagerTest, XRayPopupOnDinoLevelFourOnlyWithAnXRayGun) {
  Build(1, 4);
  SniperLevel(1, 4);
  hud->_gXRayPopup = Make("XRayPopup");
  hud->_gXRayPopup->SetActive(false);
  hud->mg_XRayTuto = Make("XRayTuto");
  hud->mg_XRayTuto->SetActive(false);
  Begin();
  // Longer than the popup's 1 s delay, so its absence means it was not scheduled at all.
  StepSeconds(1.5f);
  EXPECT_FALSE(hud->_gXRayPopup->activeSelf()) << "sniper gun 1 has no x-ray";

  SV::mi_Selected_Sniper = 2;
  gm->Set_InitialProperties();
  EXPECT_TRUE(hud->mg_XRayTuto->activeSelf());
  StepSeconds(0.9f);
  EXPECT_FALSE(hud->_gXRayPopup->activeSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(hud->_gXRayPopup->activeSelf());
  EXPECT_EQ(sc::Time::timeScale, 0.0f);
  // The popup stops the clock, and timeScale is shared by the whole process, so it is put back for
  // the tests that follow.
  sc::Time::timeScale = 1.0f;
}

// Guns 1 and 2 exist, so 3 is the first number past the end; 0 and -5 lie below the range. All of
// them fall back to gun 1.
TEST_F(GameManagerTest, AStoredGunOutsideTheRigsArmsGunOne) {
  Build(1, 5);
  LevelInfo* level = SniperLevel(2, 5);
  level->SniperInfo.mb_XRayMode = true;
  gm->mg_BtnXRay = Make("Btn_XRay");
  Begin();
  for (int stored : {999, 3, 0, -5}) {
    SV::mi_Selected_Sniper = stored;
    // Rig and button are switched off in each round. The rig must be seen coming on again, and gun
    // 1 would leave a lit button lit.
    sniperRig->SetActive(false);
    gm->mg_BtnXRay->SetActive(false);
    gm->Set_InitialProperties();
    EXPECT_EQ(gm->mi_SelectedGun, 1) << stored;
    EXPECT_TRUE(sniperRig->activeSelf()) << stored;
    EXPECT_FALSE(gm->mg_BtnXRay->activeSelf()) << "gun 1 has no x-ray scope: " << stored;
    for (auto& d : level->SniperInfo.mlist_Dinos) EXPECT_EQ(d->mg_Player.get(), sniperRig) << stored;
  }
}

TEST_F(GameManagerTest, TheAssaultTipsComeWithTheSecondDinoLevelKey) {
  // An assault mission on the Dino level key 2 opens the assault tips, whatever the mode.
  struct Case { HuntMode mode; int dinoLevel; bool shown; };
  for (const Case& c : {Case{HuntMode::Dino, 2, true}, Case{HuntMode::Dino, 3, false},
                        Case{HuntMode::Deer, 2, true}}) {
    Build(2, c.dinoLevel);
    // The mode is stored before Set_InitialProperties runs, which is when the tips are decided.
    SV::_iSelectedMode = c.mode;
    hud->mg_Tuto = {Make("SniperTuto"), Make("AssaultTuto")};
    for (auto& panel : hud->mg_Tuto) panel->SetActive(false);
    gm->Set_InitialProperties();
    EXPECT_TRUE(gm->Is_Assault);
    EXPECT_EQ(hud->mg_Tuto[1]->activeSelf(), c.shown) << HuntModeName(c.mode) << " " << c.dinoLevel;
    EXPECT_FALSE(hud->mg_Tuto[0]->activeSelf());
    gm->CheckFire(true);
    EXPECT_FALSE(hud->mg_Tuto[1]->activeSelf()) << "the first shot puts the tips away";
  }
}

TEST_F(GameManagerTest, ForestThemePlaysInAnUnlistedScene) {
  Build(1);
  // The test scene's name matches none of the listed mission scenes.
  EXPECT_TRUE(sound->Sound_ForestTheme->isPlaying());
}

}  // namespace
}  // namespace game::test
