/*
 * Plays the front end as a player would, with taps and the Escape key on the real scenes, from the
 * menu through level lists and armoury to a running mission. Tests start from the start-up scene
 * or from the menu alone, let the page effects settle after each press, and then compare the pages
 * on show with the values in StaticVariables. The handlers are reached through their static
 * _instance pointers, which have to be read again after a scene is loaded anew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/loading/tip_list.h"
#include "content/menu/menu_scene.h"
#include "engine/anim/animator.h"
#include "engine/core/input.h"
#include "engine/platform/platform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/flow/loading_page.h"
#include "game/mission/game_manager.h"
#include "game/flow/sound_manager.h"
#include "game/frontend/level_selection_handler.h"
#include "game/frontend/menu_handler.h"
#include "game/frontend/upgrade_manager.h"
#include "game/services/ad_manager.h"
#include "tests/content/frontend_scenes/frontend_fixture.h"

namespace content {
namespace {

using game::StaticVariables;
using test::FrontendScenesTest;

class MenuFlowTest : public FrontendScenesTest {
 protected:
  // Leaves out the start-up scene. Two frames let the scene load and its objects start, and the
  // second after them lets the opening effects finish.
  void OpenMenuAlone() {
    world.scenes().LoadScene(game::scenes::kMenu);
    Step(2);
    StepSeconds(1.0f);
  }
  void TapMenu(const char* name, float settle = 1.0f) { Tap("MenuCanvas", name, settle); }
};

TEST_F(MenuFlowTest, TappingThroughTheRealScenesLaunchesDinoLevelOne) {
  StartGame();
  // Both are noted in the menu and compared at the end: the same address after two scene changes
  // means the object was carried over, not made again.
  game::AdManager* ads = game::AdManager::Instance();
  game::Sound_Manager* sounds = game::Sound_Manager::_instance.get();
  StepSeconds(1.0f);

  TapMenu("Btn_Play");
  TapMenu(kModeButtons[0]);
  EXPECT_EQ(StaticVariables::_iSelectedMode, game::HuntModeOf(0));
  ASSERT_TRUE(game::LevelSelectionHandler::_instance);
  EXPECT_EQ(game::LevelSelectionHandler::_instance->gameObject().name(), kLevelListPanels[0]);

  // The armoury page comes in first and the gun's model later, so a shorter wait would find gun 1
  // still hidden.
  TapMenu("Btn_Level_1", 1.6f);
  EXPECT_EQ(StaticVariables::mi_CurrentLevel.get(), 1);
  EXPECT_EQ(StaticVariables::mi_Guntype, game::GunKindOf(1));
  ASSERT_TRUE(game::UpgradeManager::_instance);
  EXPECT_TRUE(game::UpgradeManager::_instance->gameObject().activeInHierarchy());
  EXPECT_TRUE(game::UpgradeManager::_instance->mg_SniperGuns.front()->activeSelf()) << "gun 1 is on show";

  // No settling time here, because the loading scene must be caught while it is on show. The
  // armoury's HUNT! button shares its name with the main page's play button.
  TapMenu("Btn_Play", 0.0f);
  EXPECT_EQ(StaticVariables::_sSceneToLoad, "1_Sniper_Forest");
  ASSERT_TRUE(StepUntilScene("LoadingScene", 5));
  Step();
  auto* page = sc::FindObjectOfType<game::LoadingPage>();
  ASSERT_NE(page, nullptr);
  const std::vector<std::string> tips = LoadTips();
  ASSERT_FALSE(tips.empty());
  // Which tip is shown is left open; it only has to come from the list.
  EXPECT_NE(std::find(tips.begin(), tips.end(), page->Text_Fact->text), tips.end()) << page->Text_Fact->text;

  ASSERT_TRUE(StepUntilScene("1_Sniper_Forest", 400)) << "still in " << ActiveScene();
  StepSeconds(0.5f);
  ASSERT_TRUE(game::GameManager::_instance) << "the mission controller of the real scene";
  EXPECT_EQ(game::GameManager::_instance->m_GameState, game::GameManager::e_GameState::Objective);
  EXPECT_EQ(game::AdManager::Instance(), ads) << "the advert component survives";
  EXPECT_EQ(game::Sound_Manager::_instance.get(), sounds) << "the sound manager survives";
}

// Scrolls the list so that item `n` stands in the middle of the view.
void ScrollTo(game::LevelSelectionHandler& list, int n) {
  // Item n, counted from 1, lies at kFirstItemX + kItemSpacing * (n - 1) within the content.
  // Shifting the content by half the view's width less that distance centres it: with a view 800
  // wide, a first item at 100 and a spacing of 200, item 3 lies at 500 and the content moves to
  // 400 - 500 = -100.
  const float viewWidth = list._scrRect->viewportObject().GetComponent<sc::RectTransform>()->rect().width;
  sc::Transform& content = list._content->transform();
  const float x = MenuLayout::kFirstItemX + MenuLayout::kItemSpacing * static_cast<float>(n - 1);
  content.SetLocalPosition({viewWidth * 0.5f - x, content.localPosition().y, 0.0f});
}

TEST_F(MenuFlowTest, EachListHoldsThirtyItemsTappableExactlyWhenUnlocked) {
  // All, some and just the first level unlocked, one count for each list, set before the menu
  // loads.
  const int unlocked[3] = {30, 5, 1};
  StaticVariables::mi_UnlockedLevels = unlocked[0];
  StaticVariables::mi_UnlockedDeerLevels = unlocked[1];
  StaticVariables::mi_UnlockedWildLevels = unlocked[2];
  OpenMenuAlone();
  TapMenu("Btn_Play");
  for (int mode = 0; mode < 3; ++mode) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    TapMenu(kModeButtons[mode]);
    game::LevelSelectionHandler* list = game::LevelSelectionHandler::_instance.get();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->mlist_Levels.size(), 30u);
    ASSERT_EQ(list->mlist_BtnSelect.size(), 30u);
    for (int n = 1; n <= 30; ++n) {
      // A card outside the view cannot be tapped even when unlocked, so each is brought to the
      // middle first, and a frame is run before it is tested.
      ScrollTo(*list, n);
      Step();
      EXPECT_EQ(list->mlist_LevelNum[static_cast<size_t>(n - 1)]->text, "MISSION " + std::to_string(n));
      const auto* select = list->mlist_BtnSelect[static_cast<size_t>(n - 1)]->GetComponent<sc::RectTransform>();
      EXPECT_EQ(select->gameObject().name(), kLevelButtonPrefix + std::to_string(n));
      // With 5 unlocked, card 5 must take a tap and card 6 must not.
      EXPECT_EQ(sc::UiTestInput::CanTap(world, *select), n <= unlocked[mode]) << "level " << n;
    }
    // Every list's card picture shows that level's brief and rings it; completed levels carry a tick.
    const int chosen[3] = {12, 4, 1};
    // Each chosen level lies within its list's unlocked count: 12 of 30, 4 of 5, 1 of 1.
    const int k = chosen[mode];
    ScrollTo(*list, k);
    Step();
    sc::GameObject* picture = &list->mlist_LvlImages[static_cast<size_t>(k - 1)]->gameObject();
    // The picture is tapped rather than the select button, which would leave the list for the
    // armoury.
    ASSERT_TRUE(sc::UiTestInput::TapWidget(world, *picture->GetComponent<sc::RectTransform>()));
    Step(2);
    // Each list panel has its own MissionBrief, so the full path is needed to read the right one.
    const std::string brief = std::string("MenuCanvas/Menu/") + kLevelListPanels[mode] + "/MissionBrief/";
    const auto text = [&](const char* name) { return sc::GameObject::Find(brief + name)->GetComponent<sc::Text>()->text; };
    EXPECT_EQ(text("Text_LevelNum"), "Mission " + std::to_string(k));
    const game::HuntMode hunt = game::HuntModeOf(mode);
    EXPECT_EQ(text("Text_Kind"), StaticVariables::IsSniperLevel(hunt, k) ? "SNIPER" : "ASSAULT");
    EXPECT_FALSE(text("Text_Targets").empty());
    EXPECT_EQ(StaticVariables::CurrentLevelKey(hunt).get(), k);
    EXPECT_TRUE(picture->GetComponent<sc::Animator>()->enabled()) << "the chosen card's ring pulses";
    int ticks = 0;
    for (const sc::Ref<sc::GameObject>& item : list->mlist_Levels) ticks += item->transform().Find("Completed") != nullptr;
    // The highest unlocked level is still to be played and has no tick: 30 unlocked give 29 ticks,
    // 5 give 4, and 1 gives none.
    EXPECT_EQ(ticks, unlocked[mode] - 1);

    // The unlocked count stands clear of the scrolled cards.
    const auto corners = [](sc::GameObject* g) { return g->GetComponent<sc::RectTransform>()->GetWorldCorners(); };
    sc::GameObject* progress = sc::GameObject::Find(std::string("MenuCanvas/Menu/") + kLevelListPanels[mode] + "/Progress");
    // The text's lower edge (corner 0) must lie above the list's upper edge (corner 2).
    EXPECT_GT(corners(progress)[0].y, corners(&list->_scrRect->gameObject())[2].y);
    EXPECT_EQ(progress->GetComponent<sc::Text>()->text, std::to_string(unlocked[mode]) + " / 30 UNLOCKED");
    // Back to the mode page, where the next pass finds its mode button.
    TapMenu("Btn_LSBack");
  }
}

TEST_F(MenuFlowTest, BackKeyStepsBackOnePageAndAsksBeforeQuitting) {
  // The quit request belongs to the platform layer, not to this world, so it is cleared before the
  // test and again at the end to keep it from other tests.
  sc::Platform::ClearQuitRequest();
  OpenMenuAlone();
  game::MenuHandler* menu = game::MenuHandler::_instance.get();
  ASSERT_NE(menu, nullptr);
  // Down for one frame and up the next makes one press; the second that follows lets the page
  // change finish.
  auto back = [&] {
    world.input().Key(sc::KeyCode::Escape, true);
    Step();
    world.input().Key(sc::KeyCode::Escape, false);
    Step();
    StepSeconds(1.0f);
  };
  // A page counts as shown when its scale is exactly 1, so this must be asked after the effects
  // have settled. It gives -1 when no page is in, and the last one if several are.
  auto shownPage = [&] {
    int shown = -1;
    for (size_t i = 0; i < menu->mg_UIObjs.size(); ++i)
      if (menu->mg_UIObjs[i]->transform().localScale().x == 1.0f) shown = static_cast<int>(i);
    return shown;
  };
  TapMenu("Btn_Settings");
  back();
  EXPECT_EQ(shownPage(), game::MenuHandler::kMainPage);

  // Goes three pages deep, to the modes, the deer list and the armoury, so that each Back below
  // has one page to undo.
  TapMenu("Btn_Play");
  TapMenu(kModeButtons[1]);
  TapMenu("Btn_Level_1", 1.6f);
  ASSERT_TRUE(menu->_gUpgradeObj->activeSelf());
  back();
  EXPECT_FALSE(menu->_gUpgradeObj->activeSelf()) << "armoury to its level list";
  EXPECT_TRUE(menu->mg_DeerLevelSel->activeSelf());
  back();
  EXPECT_FALSE(menu->mg_DeerLevelSel->activeSelf()) << "level list to the modes";
  EXPECT_EQ(shownPage(), game::MenuHandler::kModePage);
  back();
  EXPECT_EQ(shownPage(), game::MenuHandler::kMainPage);

  ASSERT_TRUE(menu->mg_QuitConfirm);
  EXPECT_FALSE(menu->mg_QuitConfirm->activeSelf());
  back();
  EXPECT_TRUE(menu->mg_QuitConfirm->activeSelf()) << "the main page asks first";
  back();
  EXPECT_FALSE(menu->mg_QuitConfirm->activeSelf()) << "a second Back keeps playing";
  EXPECT_EQ(shownPage(), game::MenuHandler::kMainPage);
  // The question was closed by the second Back, so it is opened again for the No button, and once
  // more for Yes.
  back();
  TapMenu("Btn_QuitNo");
  EXPECT_FALSE(menu->mg_QuitConfirm->activeSelf());
  EXPECT_FALSE(sc::Platform::QuitRequested());
  back();
  TapMenu("Btn_QuitYes");
  EXPECT_TRUE(sc::Platform::QuitRequested());
  sc::Platform::ClearQuitRequest();
}

TEST_F(MenuFlowTest, BackFromTheListAMissionReturnsToShowsTheWholeModeAndMainPages) {
  // A finished mission reopens the menu on its level list; stepping back from there must bring
  // every element of the mode page and of the main page in, not just the pages.
  StaticVariables::_iSelectedMode = game::HuntMode::Dino;
  // The flag has to be up while the menu starts, as that is when the list is opened in place of
  // the main page. It is lowered afterwards so that it does not outlast this visit.
  StaticVariables::mb_ShowLevelsel = true;
  OpenMenuAlone();
  StaticVariables::mb_ShowLevelsel = false;
  game::MenuHandler* menu = game::MenuHandler::_instance.get();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->mg_LvlSel->activeSelf());
  auto back = [&] {
    world.input().Key(sc::KeyCode::Escape, true);
    Step();
    world.input().Key(sc::KeyCode::Escape, false);
    Step();
    StepSeconds(1.5f);
  };
  TapMenu("Btn_Level_1", 1.6f);
  ASSERT_TRUE(menu->_gUpgradeObj->activeSelf());
  back();
  ASSERT_TRUE(menu->mg_LvlSel->activeSelf());
  back();
  EXPECT_FALSE(menu->mg_LvlSel->activeSelf());
  ExpectTidyOnEveryShape("the mode page after the list");
  // The layout check looks for overlaps and overflow; this tap shows that the mode button can
  // really be pressed.
  TapMenu(kModeButtons[0]);
  ASSERT_TRUE(menu->mg_LvlSel->activeSelf());
  TapMenu("Btn_LSBack");
  // The list's own button led to the modes; the key now leads on to the main page.
  back();
  ExpectTidyOnEveryShape("the main page after the modes");
  TapMenu("Btn_Play");
}

TEST_F(MenuFlowTest, SettingsSwitchesKeepTheHandAndXRayColoursInTheProfile) {
  OpenMenuAlone();
  game::MenuHandler* menu = game::MenuHandler::_instance.get();
  ASSERT_NE(menu, nullptr);
  // The fixture opens a fresh in-memory profile, so these are the defaults. Each switch has two
  // texts, one per state, and exactly one of them may be active.
  EXPECT_EQ(StaticVariables::mi_LeftHanded, 0);
  EXPECT_EQ(StaticVariables::mi_XRayPalette, StaticVariables::kXRayStandard);
  EXPECT_TRUE(menu->Text_LeftHandedOff->activeSelf());
  EXPECT_TRUE(menu->Text_XRayStandard->activeSelf());
  TapMenu("Btn_Settings");
  TapMenu("Btn_LeftHanded");
  TapMenu("Btn_XRayPalette");
  EXPECT_EQ(StaticVariables::mi_LeftHanded, 1);
  EXPECT_EQ(StaticVariables::mi_XRayPalette, StaticVariables::kXRayHighContrast);
  EXPECT_TRUE(menu->Text_LeftHandedOn->activeSelf());
  EXPECT_FALSE(menu->Text_LeftHandedOff->activeSelf());
  EXPECT_TRUE(menu->Text_XRayHighContrast->activeSelf());
  EXPECT_FALSE(menu->Text_XRayStandard->activeSelf());

  // A new visit shows the stored choices; a second tap turns each back.
  OpenMenuAlone();
  // Loading the scene again makes a new handler, and the old pointer must not be used any more.
  menu = game::MenuHandler::_instance.get();
  EXPECT_TRUE(menu->Text_LeftHandedOn->activeSelf());
  EXPECT_TRUE(menu->Text_XRayHighContrast->activeSelf());
  TapMenu("Btn_Settings");
  TapMenu("Btn_LeftHanded");
  TapMenu("Btn_XRayPalette");
  EXPECT_EQ(StaticVariables::mi_LeftHanded, 0);
  EXPECT_EQ(StaticVariables::mi_XRayPalette, StaticVariables::kXRayStandard);
  EXPECT_TRUE(menu->Text_LeftHandedOff->activeSelf());
  EXPECT_TRUE(menu->Text_XRayStandard->activeSelf());
}

TEST_F(MenuFlowTest, FreeWorldGoesStraightToTheAssaultArmouryAndBackToTheModes) {
  OpenMenuAlone();
  TapMenu("Btn_Play");
  // This mode has no level list, so the wait has to cover the armoury page and the gun's model.
  TapMenu(kModeButtons[3], 1.6f);
  EXPECT_EQ(StaticVariables::mi_Guntype, game::GunKindOf(2));
  game::UpgradeManager* armoury = game::UpgradeManager::_instance.get();
  ASSERT_NE(armoury, nullptr);
  EXPECT_EQ(armoury->mg_UIObjs[1]->transform().localScale().x, 1.0f) << "the assault page";
  EXPECT_TRUE(armoury->mg_AssaultGuns.front()->activeSelf());
  EXPECT_EQ(armoury->Text_AssaultGunName->text, armoury->ms_Assault_GunNames.front());

  // Browse to gun 2 (locked, no coins): the buy button shows its price.
  TapMenu("Btn_NextUpgrade");
  // Gun numbers count from 1 and the cost table from 0, so gun 2's price is at index 1.
  EXPECT_EQ(armoury->mi_GunID, 2);
  EXPECT_TRUE(armoury->mg_BtnBuy_A->activeSelf());
  EXPECT_EQ(armoury->Text_AssaultCost->text, std::to_string(armoury->mi_AssaultCost[1]));

  TapMenu("Btn_Back");
  // The armoury is hidden, not destroyed, so the pointer taken above still holds.
  EXPECT_FALSE(armoury->gameObject().activeInHierarchy());
  ASSERT_TRUE(game::MenuHandler::_instance);
  EXPECT_EQ(game::MenuHandler::_instance->mg_UIObjs[3]->transform().localScale().x, 1.0f) << "the mode page";
}

}  // namespace
}  // namespace content
