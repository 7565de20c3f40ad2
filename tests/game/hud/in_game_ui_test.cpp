// The mission HUD: screens per mission state, the button dispatch, the x-ray meter, and the
// result screens with their rewards and the way back to the menu.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/services/ad_manager.h"
#include "game/services/rate_pop_handler.h"
#include "game/weapons/raycastfire_assault.h"
#include "tests/game/hud/hud_scene.h"

namespace game::test {
namespace {

// Waits are counted in whole frames, so a check on a timed event stops this much short of the
// moment or runs this much past it. An event due at 0.6 seconds is still pending at 0.6 - kSlack
// and has happened after a further 2 * kSlack.
constexpr float kSlack = 3 * sc::test::kFrame;

// Buttons are driven by name through Click, which calls the HUD's dispatch directly. A button
// therefore works here even when its page is hidden or covered; MissionHudTest checks
// reachability.
class InGameUITest : public HudScene {};

TEST_F(InGameUITest, ObjectiveScreenShowsTheLevelsMessageAndWeakPointHint) {
  struct Case { int level; const char* message; bool weakPoint; };
  // The message is picked by level number, counted from 1: level 2 takes the second entry of the
  // list in Build, level 9 the ninth. Levels 24 and 12 lie past those nine entries, which shows
  // that the weak-point hint does not depend on having a message.
  for (const Case& c : {Case{2, "Kill both raptors.", false}, Case{9, "Find its weak point.", true},
                        Case{24, "", true}, Case{12, "", false}}) {
    SCOPED_TRACE(c.level);
    Build(0, c.level);
    StepSeconds(0.5f);
    EXPECT_EQ(gm->m_GameState, State::Objective);
    EXPECT_TRUE(Shown(hud->mg_Objective));
    EXPECT_FALSE(Shown(hud->mg_PlayArea));
    EXPECT_EQ(hud->Text_Objective->text, c.message);
    EXPECT_EQ(hud->mg_WKPt->activeSelf(), c.weakPoint);
    // Let the requested scene change happen before the next mission is built.
    Step();
  }
}

TEST_F(InGameUITest, PlayAreaControlsFollowTheGunAndTheFirstDinoLevel) {
  struct Case { int mode, level, gunType; bool slider, fire; };
  // The fire button is held back only where mode 0, level 1 and the sniper gun meet. The deer case
  // shows that level 1 alone is not enough.
  for (const Case& c : {Case{0, 1, 1, true, false}, Case{0, 2, 1, true, true}, Case{1, 1, 1, true, true},
                        Case{0, 3, 2, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.mode << "/" << c.level << "/" << c.gunType);
    Build(c.mode, c.level, c.gunType);
    Click("Btn_Begin");
    StepSeconds(0.5f);
    EXPECT_EQ(gm->m_GameState, State::GamePlay);
    EXPECT_TRUE(Shown(hud->mg_PlayArea));
    EXPECT_FALSE(Shown(hud->mg_Objective));
    EXPECT_EQ(hud->mg_Slider->activeSelf(), c.slider);
    // Slider and zoom toggle exclude each other: gun type 1 gets the slider, gun type 2 the
    // toggle.
    EXPECT_EQ(hud->mg_BtnZoom->activeSelf(), !c.slider);
    EXPECT_EQ(hud->_gBtnShoot->activeSelf(), c.fire);
    // Let the requested scene change happen before the next mission is built.
    Step();
  }
}

TEST_F(InGameUITest, PauseStopsTimeAndResumeRestartsIt) {
  Build();
  Click("Btn_Begin");
  Step();
  Click("Btn_Pause");
  // No frame is stepped after the click, so state, page and time scale must all change within the
  // click itself.
  EXPECT_EQ(gm->m_GameState, State::Pause);
  EXPECT_TRUE(hud->mg_Pause->activeSelf());
  EXPECT_EQ(sc::Time::timeScale, 0.0f);
  Click("Btn_Resume");
  EXPECT_EQ(gm->m_GameState, State::GamePlay);
  EXPECT_FALSE(hud->mg_Pause->activeSelf());
  EXPECT_EQ(sc::Time::timeScale, 1.0f);
}

TEST_F(InGameUITest, PauseRetryFailsTheMissionAndPaysFifty) {
  Build();
  SV::mi_TotalCoins = 400;
  Click("Btn_Begin");
  Step();
  Click("Btn_Pause");
  Click("Btn_PauseRetry");
  EXPECT_EQ(sc::Time::timeScale, 1.0f);
  EXPECT_EQ(gm->m_GameState, State::LF);
  EXPECT_FALSE(hud->mg_Pause->activeSelf());
  // The result screen opens 0.1 seconds after the click and the payment follows 0.5 seconds later.
  // This stops three frames before that sum, and the next wait ends three frames after it, which
  // pins the moment of the payment from both sides.
  StepSeconds(0.1f + 0.5f - kSlack);
  EXPECT_EQ(SV::mi_TotalCoins, 400) << "paid half a second after the screen opens";
  StepSeconds(2 * kSlack);
  EXPECT_TRUE(Shown(hud->mg_LF));
  EXPECT_FALSE(Shown(hud->mg_PlayArea));
  EXPECT_EQ(SV::mi_TotalCoins, 450);
  EXPECT_EQ(hud->Text_LFRewards->text, "50");
  EXPECT_EQ(hud->levelRewards(), 50);
}

TEST_F(InGameUITest, UnknownAndActionlessButtonsChangeNothing) {
  Build();
  Click("Btn_Begin");
  StepSeconds(0.5f);
  // "btn_pause" differs from the real name only in case, so a dispatch that ignored case would
  // pause the mission and fail the checks below.
  for (const char* name : {"Btn_FreeCash", "Btn_FreeGifts", "Btn_DbleReward", "Btn_FShare", "Btn_MG", "btn_pause", "Nope"})
    Click(name);
  Step();
  EXPECT_EQ(gm->m_GameState, State::GamePlay);
  EXPECT_EQ(sc::Time::timeScale, 1.0f);
  EXPECT_FALSE(hud->mg_Pause->activeSelf());
  EXPECT_FALSE(world.scenes().loading());
}

TEST_F(InGameUITest, XRayToggleNeedsMoreThanHalfACharge) {
  Build();
  Click("Btn_Begin");
  Step();
  hud->mg_XRayTuto->SetActive(true);
  // Exactly half a charge is the boundary case: the toggle needs strictly more, so the view must
  // stay off.
  hud->im_XRayFill->fillAmount = 0.5f;
  Click("Btn_XRay");
  EXPECT_FALSE(gm->mb_XRayOn);
  EXPECT_FALSE(xrayFilter->enabled());
  EXPECT_FALSE(hud->mg_XRayTuto->activeSelf()) << "only the tutorial pointer goes";
  // A second of play shows that the refused toggle started neither a drain nor a refill.
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(hud->im_XRayFill->fillAmount, 0.5f);
}

TEST_F(InGameUITest, XRayDrainsToEmptyThenRefillsInTenSeconds) {
  Build();
  Click("Btn_Begin");
  Step();
  ASSERT_EQ(gm->scr_LevelInfo.get(), level_);
  hud->im_XRayFill->fillAmount = 1.0f;
  Click("Btn_XRay");
  EXPECT_TRUE(gm->mb_XRayOn);
  EXPECT_TRUE(xrayFilter->enabled());
  // A full charge lasts 20 seconds, so 10 seconds use up half of it.
  StepSeconds(10.0f);
  EXPECT_NEAR(hud->im_XRayFill->fillAmount, 0.5f, 0.01f);
  StepSeconds(10.0f + kSlack);
  EXPECT_FALSE(gm->mb_XRayOn) << "empty switches the view off";
  EXPECT_FALSE(xrayFilter->enabled());
  // Refilling begins as soon as the meter is empty, so a few frames' worth of charge may already
  // be back; hence a small bound and not zero.
  EXPECT_LT(hud->im_XRayFill->fillAmount, 0.05f);
  // The refill takes 10 seconds, twice as fast as the drain. Counted from the empty moment, the
  // last wait ended at kSlack, this one ends at 10 seconds less kSlack, and the next at 10 seconds
  // plus kSlack.
  StepSeconds(10.0f - 2 * kSlack);
  EXPECT_LT(hud->im_XRayFill->fillAmount, 1.0f);
  StepSeconds(2 * kSlack);
  EXPECT_FLOAT_EQ(hud->im_XRayFill->fillAmount, 1.0f);
}

TEST_F(InGameUITest, XRaySwitchedOffByHandKeepsWhatIsLeft) {
  Build();
  Click("Btn_Begin");
  Step();
  hud->im_XRayFill->fillAmount = 1.0f;
  Click("Btn_XRay");
  StepSeconds(5.0f);
  Click("Btn_XRay");
  EXPECT_FALSE(gm->mb_XRayOn);
  EXPECT_FALSE(xrayFilter->enabled());
  const float left = hud->im_XRayFill->fillAmount;
  // Five of the 20 seconds are used, which leaves 1 - 5/20 = 0.75.
  EXPECT_NEAR(left, 0.75f, 0.01f);
  // Fifteen seconds would be enough to drain the remaining 0.75 or to refill the meter, so either
  // one still running would show.
  StepSeconds(15.0f);
  EXPECT_FLOAT_EQ(hud->im_XRayFill->fillAmount, left) << "stopped: neither draining nor refilling";
}

TEST_F(InGameUITest, CompletingDinoLevelFivePaysByTheFormulaAndUnlocks) {
  Build(0, 5);
  SV::mi_TotalCoins = 300;
  shots->mi_HeadShots = 2;
  shots->mi_BrainShots = 1;
  shots->mi_HeartShots = 1;
  Complete();
  StepSeconds(0.15f + kSlack);
  // The level and each heart or lung shot count 150, a head shot 500 and a brain shot 300: (5 + 1)
  // * 150 + 2 * 500 + 300 = 2200.
  EXPECT_EQ(SV::mi_TotalCoins, 300 + 2200);
  EXPECT_EQ(SV::mi_UnlockedLevels, 6);
  // This value does not follow the level number: it stands at 2 after the unlock, not at 6.
  EXPECT_EQ(SV::mi_UnlockedLevels_Original, 2);
  // Coins are paid before the figures have counted up, so the profile is checked first and the
  // texts after this longer wait.
  StepSeconds(1.2f + kSlack);
  EXPECT_TRUE(Shown(hud->mg_LC));
  EXPECT_FALSE(Shown(hud->mg_PlayArea));
  EXPECT_EQ(hud->Text_Headshots->text, "2");
  EXPECT_EQ(hud->Text_Brainshots->text, "1");
  EXPECT_EQ(hud->Text_HeartShots->text, "1");
  EXPECT_EQ(hud->Text_Lungshots->text, "0");
  EXPECT_EQ(hud->Text_LevelRewards->text, "2200");
  EXPECT_EQ(hud->Text_TotalRewards->text, "2500");
  EXPECT_EQ(InGameUIHandler::LevelReward(5, 2, 1, 1, 0), 2200);
}

TEST_F(InGameUITest, CountUpRunsFromZero) {
  // Level 6 without any hits pays 6 * 150 = 900, the figure the count must end on.
  Build(0, 6);
  Complete();
  StepSeconds(0.15f + 0.5f);
  const int shown = std::stoi(hud->Text_LevelRewards->text);
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 900);
  StepSeconds(0.5f + kSlack);
  EXPECT_EQ(hud->Text_LevelRewards->text, "900");
}

TEST_F(InGameUITest, CoinsFollowCoinsPaidWhileTheCompleteScreenIsUp) {
  // A rewarded video pays straight into the profile; the double-reward flow pays through the HUD.
  struct Case { float paidAfter; bool video; };
  // Half a second falls inside the first count-up, two seconds falls after it has ended; both ways
  // of paying are tried at both moments.
  for (const Case c : {Case{0.5f, true}, Case{2.0f, true}, Case{0.5f, false}, Case{2.0f, false}}) {
    SCOPED_TRACE(testing::Message() << c.paidAfter << (c.video ? " video" : " double reward"));
    Build(0, 6);
    SV::mi_TotalCoins = 100;
    Complete();
    StepSeconds(0.15f + c.paidAfter);
    const int shownBefore = std::stoi(hud->Text_TotalRewards->text);
    if (c.video)
      SV::AddCoins(1000);
    else
      hud->Call_DbleRewardSuccess(1000);
    StepSeconds(0.6f);
    const int midway = std::stoi(hud->Text_TotalRewards->text);
    // After a video payment the total goes on upwards from the figure already shown. For the
    // double reward the test asks only for a count above zero, so that count may start again lower
    // down.
    EXPECT_GT(midway, c.video ? shownBefore : 0);
    EXPECT_LT(midway, 100 + 900 + 1000) << "counts up rather than jumping";
    StepSeconds(0.6f + kSlack);
    // 100 coins at the start, 900 for level 6 and 1000 paid extra.
    EXPECT_EQ(hud->Text_TotalRewards->text, "2000");
    EXPECT_EQ(hud->totalRewards(), 2000);
    Step();
  }
}

TEST_F(InGameUITest, ReplayingACompletedLevelPaysAgainWithoutUnlocking) {
  Build(1, 3);  // Deer level 3
  // Must come after Build, which sets the unlocked level to the level played. With 9 unlocked,
  // finishing level 3 counts as a replay.
  SV::mi_UnlockedDeerLevels = 9;
  shots->mi_LungShots = 1;
  Complete();
  StepSeconds(0.15f + kSlack);
  EXPECT_EQ(SV::mi_TotalCoins, (3 + 1) * 150);
  EXPECT_EQ(SV::mi_UnlockedDeerLevels, 9);
  EXPECT_EQ(SV::mi_UnlockedDeerLevels_Original, 1);
}

TEST_F(InGameUITest, CompleteScreenCountsTheShotsOfTheGunInUseWithBodyShotsAndKills) {
  struct Case {
    int gunType;
    const char* head;
    const char* body;
    int reward;  // level 4
  };
  // Sniper: one heart shot and one head shot at level 4 give 750 + 500 = 1250. Assault: two lung
  // shots, two head shots and one brain shot give 900 + 1000 + 300 = 2200.
  for (const Case c : {Case{1, "1", "3", (4 + 1) * 150 + 500}, Case{2, "2", "7", (4 + 2) * 150 + 2 * 500 + 300}}) {
    SCOPED_TRACE(c.gunType);
    Build(0, 4, c.gunType);
    shots->mi_HeadShots = 1;
    shots->mi_HeartShots = 1;
    shots->mi_BodyShots = 3;
    // Both counters exist in both cases with different numbers, so reading the wrong gun's counter
    // shows up in the texts and in the reward.
    auto* assault = Make("AssaultRayFirer", root)->AddComponent<RayCastFire_Assault>();
    assault->mi_HeadShots = 2;
    assault->mi_BrainShots = 1;
    assault->mi_LungShots = 2;
    assault->mi_BodyShots = 7;
    gm->scr_LevelInfo = level_;  // the level in play
    level_->m_PlayerType = LevelInfo::e_PlayerType::Sniper;
    // The target is above the two kills counted below, so the kills alone do not reach it.
    level_->SniperInfo.mi_LevelTarget = 5;
    for (int kill = 0; kill < 2; ++kill) level_->Check_LevelTargets();
    SV::mi_TotalCoins = 0;
    Complete();
    StepSeconds(0.15f + 1.2f + kSlack);
    EXPECT_EQ(hud->Text_Headshots->text, c.head);
    EXPECT_EQ(hud->Text_BodyShots->text, c.body);
    EXPECT_EQ(hud->Text_Kills->text, "2");
    EXPECT_EQ(hud->levelRewards(), c.reward) << "the reward formula counts head, brain, heart and lung shots only";
    // Nothing in this loop asks for another scene, so the mission and its HUD are removed by hand
    // before the next case builds its own.
    sc::Destroy(root);
    sc::Destroy(ui.root);
    Step();
  }
}

TEST_F(InGameUITest, FreeWorldCompletionPaysNothingAndReturnsToTheModes) {
  // Mode 3 has no level list in Build, so no level object is entered for it.
  Build(3, 1, 2);
  SV::mi_TotalCoins = 75;
  Complete();
  StepSeconds(0.15f + 1.2f + kSlack);
  EXPECT_EQ(SV::mi_TotalCoins, 75);
  EXPECT_EQ(SV::mi_UnlockedLevels, 1);
  EXPECT_EQ(hud->Text_LevelRewards->text, "0");
  EXPECT_EQ(hud->Text_TotalRewards->text, "75");
  // Set beforehand so that the click has to clear it; otherwise a flag that was false all along
  // would pass.
  SV::mb_ShowLevelsel = true;
  Click("Btn_NextLevel");
  EXPECT_FALSE(SV::mb_ShowLevelsel);
  EXPECT_TRUE(SV::mb_ShowModeSel);
  // The menu is only noted as the destination; the scene actually entered next is the loading
  // scene.
  EXPECT_EQ(SV::_sSceneToLoad, "0_Menu");
  Step();
  EXPECT_EQ(world.activeScene().name(), "LoadingScene");
}

TEST_F(InGameUITest, NextLevelReturnsToModesAfterEveryFourthLevel) {
  struct Case { int mode, level; bool modeSelection; };
  // Levels 4, 8 and 28 are multiples of four and lead to the mode selection; level 7 leads to the
  // level list. The cases cover three modes because the rule is the same in each.
  for (const Case& c : {Case{0, 8, true}, Case{0, 7, false}, Case{2, 4, true}, Case{1, 7, false}, Case{1, 28, true}}) {
    SCOPED_TRACE(testing::Message() << c.mode << "/" << c.level);
    Build(c.mode, c.level);
    hud->OnLCNext();
    EXPECT_EQ(SV::mb_ShowModeSel, c.modeSelection);
    EXPECT_EQ(SV::mb_ShowLevelsel, !c.modeSelection);
    // Let the requested scene change happen before the next mission is built.
    Step();
  }
}

TEST_F(InGameUITest, FailedRetryReopensTheLevelListAndMenuLeavesTheFlags) {
  Build();
  Click("Btn_LFRetry");
  EXPECT_TRUE(SV::mb_ShowLevelsel);
  EXPECT_EQ(SV::_sSceneToLoad, "0_Menu");
  // The flags are turned round from what the retry left, so that any write by the menu button
  // would be noticed. Time is stopped as well, because leaving for the menu has to start it again.
  SV::mb_ShowLevelsel = false;
  SV::mb_ShowModeSel = true;
  sc::Time::timeScale = 0.0f;
  Click("Btn_Menu");
  EXPECT_EQ(sc::Time::timeScale, 1.0f);
  EXPECT_FALSE(SV::mb_ShowLevelsel);
  EXPECT_TRUE(SV::mb_ShowModeSel);
  Step();
  EXPECT_EQ(world.activeScene().name(), "LoadingScene");
}

TEST_F(InGameUITest, ShotNameFloatsUpAndClears) {
  Build();
  Click("Btn_Begin");
  StepSeconds(0.5f);
  hud->Show_ShotName("Head Shot");
  EXPECT_EQ(hud->Text_ShotName->text, "Head Shot");
  StepSeconds(0.8f + kSlack);
  // The text rises 50 units in 0.8 seconds. It is then emptied and put back at its origin, so the
  // next shot name starts from the same place.
  EXPECT_NEAR(hud->Text_ShotName->transform().localPosition().y, 50.0f, 0.01f);
  StepSeconds(0.2f);
  EXPECT_EQ(hud->Text_ShotName->text, "");
  EXPECT_EQ(hud->Text_ShotName->transform().localPosition(), sc::Vector3(0.0f));
}

TEST_F(InGameUITest, RatePromptIsOfferedAfterTheConfiguredDinoLevelUntilRated) {
  struct Case { int level; const char* rated; bool offered; };
  // The prompt needs both the configured level, 6 here, and a profile not yet marked as rated; the
  // second and third cases each break one of these.
  for (const Case& c : {Case{6, "false", true}, Case{5, "false", false}, Case{6, "true", false}}) {
    SCOPED_TRACE(c.level);
    Build(0, c.level);
    // The flag is stored as the text "true" or "false", not as a number.
    sc::ProfileStore::Instance().SetString(SV::kIsRatedKey, c.rated);
    auto* ads = Make("AdManager")->AddComponent<AdManager>();
    ads->Ratelvlnum = 6;
    ads->Ratepopup = Make("RateRoot");
    ads->Ratepopup->SetActive(false);
    // The handler sits under the popup root, so it becomes active in the hierarchy only when that
    // root is switched on.
    auto* prompt = Make("RatePopUp", ads->Ratepopup.get())->AddComponent<RatePopHandler>();
    Complete();
    StepSeconds(1.0f + kSlack);
    EXPECT_EQ(ads->Ratepopup->activeSelf(), c.offered);
    EXPECT_EQ(prompt->gameObject().activeInHierarchy(), c.offered);
    // The manager is not a child of the mission root, so it is removed separately and the next
    // case starts with its own.
    world.DestroyImmediate(&ads->gameObject());
    // Let the requested scene change happen before the next mission is built.
    Step();
  }
}

TEST_F(InGameUITest, XRayPopupStopsTimeUntilContinue) {
  Build();
  // The first argument is the delay in seconds before the popup opens and stops time.
  gm->StartCoroutine(hud->Show_XRayPopup(1.0f, true));
  StepSeconds(1.0f + kSlack);
  EXPECT_TRUE(hud->_gXRayPopup->activeSelf());
  EXPECT_EQ(sc::Time::timeScale, 0.0f);
  Click("Btn_ContinueXRay");
  EXPECT_FALSE(hud->_gXRayPopup->activeSelf());
  EXPECT_EQ(sc::Time::timeScale, 1.0f);
}

}  // namespace
}  // namespace game::test
