/*
 * Walks the menu through the shared scene: which page a visit opens on, how buttons switch pages,
 * lists and the armoury, when a mode choice shows an advert, and how the sound labels follow the
 * stored status. Many steps are real taps, so a widget that cannot be reached fails the test; a
 * few call the handler directly. Page changes are animated, so the tests wait before they read the
 * shown page.
 */
#include "game/frontend/menu_handler.h"

#include <gtest/gtest.h>

#include "tests/game/frontend/menu_scene.h"

namespace game {
namespace {

using test::FrontendTest;
using test::kAdLoadSeconds;

class MenuHandlerTest : public FrontendTest {};

TEST_F(MenuHandlerTest, StartRestoresVolumeLabelsMusicAndAdvancesTheMiniAdvert) {
  StaticVariables::iSoundStatus = 0;
  sc::AudioListener::SetVolume(0.0f);  // as the loading page leaves it
  OpenMenu({.adManager = true});
  EXPECT_EQ(MenuHandler::_instance.get(), menu_.get());
  EXPECT_EQ(sc::AudioListener::volume(), 0.0f);
  EXPECT_FALSE(menu_->Text_SoundOn->activeSelf());
  EXPECT_TRUE(menu_->Text_SoundOff->activeSelf());
  EXPECT_TRUE(menuMusic_->isPlaying());
  // One visit is enough to bring the turn to 2, so opening the menu itself moves the mini advert
  // on.
  EXPECT_EQ(adManager_->miniAdTurn(), 2);
  EXPECT_TRUE(menuRoot_->activeSelf());
  EXPECT_FALSE(armouryRoot_->activeSelf());
}

struct EntryCase {
  bool showLevelSel;
  bool showModeSel;
  int mode;
  int page;  // the one page at scale one, -1 when no page switch ran
  std::array<bool, 3> lists;
  // Expected advertGate after entry. It is 1 in the rows with showModeSel set; the last row
  // reaches the same page 3 without that flag and stays at 0.
  int gate;
};

TEST_F(MenuHandlerTest, EntryPageFollowsTheReturnFlagsAndTheStoredMode) {
  const EntryCase cases[] = {
      {false, false, 1, 0, {false, false, false}, 0},  // first start: main page
      {false, true, 0, 3, {false, false, false}, 1},   // back to the mode selection
      {true, true, 2, 3, {false, false, false}, 1},    // the mode selection wins
      {true, false, 0, -1, {true, false, false}, 0},
      {true, false, 1, -1, {false, true, false}, 0},
      {true, false, 2, -1, {false, false, true}, 0},
      {true, false, 3, 3, {false, false, false}, 0},  // no levels in free-world: mode selection
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "levelsel " << c.showLevelSel << " modesel " << c.showModeSel << " mode " << c.mode);
    // The flags are written before the load, because the menu's Start has already run when
    // OpenOrReload returns.
    StaticVariables::mb_ShowLevelsel = c.showLevelSel;
    StaticVariables::mb_ShowModeSel = c.showModeSel;
    StaticVariables::_iSelectedMode = game::HuntModeOf(c.mode);
    OpenOrReload();
    StepSeconds(0.3f);
    EXPECT_EQ(ShownPage(), c.page);
    // ShownPage also gives -1 when several pages are at scale one, so each page is checked to be
    // really hidden.
    if (c.page == -1) {
      for (int p = 0; p < 4; ++p) EXPECT_EQ(PageScale(p), 0.0f) << "page " << p;
    }
    EXPECT_EQ(ListsOn(), c.lists);
    EXPECT_EQ(menu_->advertGate(), c.gate);
    // Mode selection wins over a list, and mode 3 has none. The condition therefore also keeps the
    // index within the three entries of lists_.
    if (c.showLevelSel && !c.showModeSel && c.mode <= 2) {
      EXPECT_EQ(LevelSelectionHandler::_instance.get(), lists_[static_cast<size_t>(c.mode)].get());
    }
  }
}

struct GateCase {
  bool returnToModes;
  const char* adsInPages;
  bool shown;
};

TEST_F(MenuHandlerTest, ModeChoiceShowsAnInterstitialOnlyAfterReturningToTheModeSelection) {
  // An advert needs both the return to the mode selection and the value "1"; the first and last
  // rows each lack one of them.
  const GateCase cases[] = {{false, "1", false}, {true, "1", true}, {true, "0", false}};
  for (const GateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "return " << c.returnToModes << " Adsinpagesnum " << c.adsInPages);
    StaticVariables::mb_ShowModeSel = c.returnToModes;
    OpenOrReload({.adManager = true});
    // The advert component survives scene loads and would otherwise keep the value of the previous
    // case.
    AdManager::Instance()->Adsinpagesnum = c.adsInPages;
    // Waits out the load time, so a missing advert is down to the gate and not to one that is
    // still loading.
    StepSeconds(kAdLoadSeconds + 0.1f);
    // Without the return flag the menu opens on the main page, so the mode page has to be reached
    // first.
    if (!c.returnToModes) {
      TapMenu("Btn_Play");
      StepSeconds(0.3f);
    }
    TapMenu("Btn_Deer");
    EXPECT_EQ(ads().showing() != nullptr, c.shown);
    EXPECT_EQ(ListsOn(), (std::array<bool, 3>{false, true, false}));
    // An advert left open would still count as showing at the second check below.
    ads().CloseShowing();

    // Every later choice of the same visit asks again.
    TapMenu("Btn_LSBack");
    // The second choice needs a freshly loaded advert, hence another full wait.
    StepSeconds(kAdLoadSeconds + 0.1f);
    TapMenu("Btn_Wild");
    EXPECT_EQ(ads().showing() != nullptr, c.shown);
    ads().CloseShowing();
  }
}

TEST_F(MenuHandlerTest, PageButtonsSwitchPagesAndEveryButtonClicks) {
  OpenMenu();
  StepSeconds(0.3f);
  ASSERT_EQ(ShownPage(), 0);
  // Clears earlier clicks, so the next check belongs to the settings button alone.
  TookClick();

  TapMenu("Btn_Settings");
  EXPECT_TRUE(TookClick());
  StepSeconds(0.3f);
  EXPECT_EQ(ShownPage(), 1);
  TapMenu("Btn_SetingsBack");
  StepSeconds(0.3f);
  EXPECT_EQ(ShownPage(), 0);

  TapMenu("Btn_LB");  // recognised, click only
  EXPECT_TRUE(TookClick());
  StepSeconds(0.3f);
  EXPECT_EQ(ShownPage(), 0);
  // The scene has no widget of this name, so the handler is called directly. An unknown name must
  // still click and leave the page alone.
  menu_->OnBtnClick("Btn_Unknown");
  EXPECT_TRUE(TookClick());
  StepSeconds(0.3f);
  EXPECT_EQ(ShownPage(), 0);

  // Two switches started a frame apart: only the newer page ends up shown.
  menu_->OnBtnClick("Btn_Play");
  Step();
  menu_->OnBtnClick("Btn_Settings");
  StepSeconds(0.5f);
  EXPECT_EQ(ShownPage(), 1);
  EXPECT_EQ(PageScale(3), 0.0f);
}

TEST_F(MenuHandlerTest, LevelListBackClosesEveryListAndAnimatesTheModePageIn) {
  StaticVariables::mb_ShowModeSel = true;
  OpenMenu();
  StepSeconds(0.6f);
  ASSERT_EQ(ShownPage(), 3);
  TapMenu("Btn_Dino");
  EXPECT_EQ(StaticVariables::_iSelectedMode, game::HuntModeOf(0));
  EXPECT_EQ(ListsOn(), (std::array<bool, 3>{true, false, false}));

  TapMenu("Btn_LSBack");
  EXPECT_TRUE(TookClick());
  EXPECT_EQ(ListsOn(), (std::array<bool, 3>{false, false, false}));
  // Closing the lists also clears the published instance, so nothing can reach a closed list
  // through it.
  EXPECT_EQ(LevelSelectionHandler::_instance.get(), nullptr);
  // Only a few frames pass, so the checks fall before the page has come in. The 0.6 s wait that
  // follows then covers the page and the 0.3 s scale effect of its title.
  Step(2);
  EXPECT_EQ(PageScale(3), 0.0f) << "hidden before it plays in again";
  EXPECT_LT(titles_[3]->transform().localScale().x, 1.0f);
  StepSeconds(0.6f);
  EXPECT_EQ(ShownPage(), 3);
  EXPECT_FLOAT_EQ(titles_[3]->transform().localScale().x, 1.0f);
}

TEST_F(MenuHandlerTest, SoundButtonFlipsTheVolumeAndRefreshesTheLabelsLater) {
  OpenMenu();
  StepSeconds(0.3f);
  TapMenu("Btn_Sound");
  EXPECT_EQ(StaticVariables::iSoundStatus, 0);
  EXPECT_EQ(sc::AudioListener::volume(), 0.0f);
  EXPECT_TRUE(menu_->Text_SoundOn->activeSelf()) << "labels follow 0.1 s later";
  // The tap itself already stepped two frames, so another 0.1 s takes the test past the delay.
  StepSeconds(0.1f);
  EXPECT_FALSE(menu_->Text_SoundOn->activeSelf());
  EXPECT_TRUE(menu_->Text_SoundOff->activeSelf());

  // Two quick presses: two flips, two refreshes, labels end matching the stored status.
  TapMenu("Btn_Sound");
  TapMenu("Btn_Sound");
  // The status was 0 before the pair of presses, which took it to 1 and back to 0.
  EXPECT_EQ(StaticVariables::iSoundStatus, 0);
  EXPECT_EQ(sc::AudioListener::volume(), 0.0f);
  StepSeconds(0.2f);
  EXPECT_FALSE(menu_->Text_SoundOn->activeSelf());
  EXPECT_TRUE(menu_->Text_SoundOff->activeSelf());
}

TEST_F(MenuHandlerTest, WithoutASoundManagerButtonsStillWorkSilently) {
  OpenMenu({.soundManager = false});
  StepSeconds(0.3f);
  TapMenu("Btn_Sound");
  // The flip is done by the sound manager, so without one the status keeps its starting value of
  // 1.
  EXPECT_EQ(StaticVariables::iSoundStatus, 1);
  TapMenu("Btn_Play");
  StepSeconds(0.3f);
  EXPECT_EQ(ShownPage(), 3);
}

TEST_F(MenuHandlerTest, FreeWorldGoesStraightToTheAssaultArmoury) {
  StaticVariables::mb_ShowModeSel = true;
  OpenMenu();
  StepSeconds(0.3f);
  TapMenu("Btn_Free");
  EXPECT_EQ(StaticVariables::_iSelectedMode, game::HuntModeOf(3));
  EXPECT_EQ(StaticVariables::mi_Guntype, game::GunKindOf(2));
  EXPECT_TRUE(armouryRoot_->activeSelf());
  EXPECT_FALSE(menuRoot_->activeSelf());
  EXPECT_EQ(ListsOn(), (std::array<bool, 3>{false, false, false}));
  StepSeconds(1.1f);
  // Entry 1 is the assault page, because the fixture adds the sniper page first.
  EXPECT_EQ(armoury_->mg_UIObjs[1]->transform().localScale().x, 1.0f);
  EXPECT_TRUE(Model(false, 1)->activeSelf());
}

// The main road by taps: main page, mode, level, armoury, mission.
TEST_F(MenuHandlerTest, PlayFromTheMainPageToTheLoadingScene) {
  OpenMenu();
  StepSeconds(0.3f);
  TapMenu("Btn_Play");
  StepSeconds(0.3f);
  TapMenu("Btn_Dino");
  StepSeconds(0.6f);  // the items spring in
  // Drops the click of the mode button, so the next check belongs to the level button.
  TookClick();
  Tap(levelPanels_[0], "Btn_Level_1");
  EXPECT_TRUE(TookClick());
  EXPECT_EQ(StaticVariables::mi_CurrentLevel, 1);
  EXPECT_EQ(StaticVariables::mi_Guntype, game::GunKindOf(1));
  ASSERT_TRUE(armouryRoot_->activeSelf());
  // Gives the armoury time to bring in its page and show the first rifle before its button is
  // tapped.
  StepSeconds(1.1f);
  EXPECT_TRUE(Model(true, 1)->activeSelf());
  Tap(armouryRoot_, "Btn_Play");
  // The mission is not loaded straight away: its scene name is stored and the loading scene
  // becomes the active one.
  EXPECT_EQ(StaticVariables::_sSceneToLoad, "1_Sniper_Forest");
  EXPECT_EQ(ActiveScene(), "LoadingScene");
}

}  // namespace
}  // namespace game
