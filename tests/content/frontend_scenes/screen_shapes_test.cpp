// Every front-end page of the real scenes laid out on the common landscape shapes, from a 4:3
// tablet to a 21:9 phone: nothing a player sees or taps overlaps, leaves the screen or spills out
// of its panel.
#include <gtest/gtest.h>

#include <string>

#include "content/menu/menu_scene.h"
#include "engine/core/input.h"
#include "game/frontend/menu_handler.h"
#include "game/frontend/upgrade_manager.h"
#include "game/services/link_notice.h"
#include "game/services/rate_pop_handler.h"
#include "tests/content/frontend_scenes/frontend_fixture.h"

namespace content {
namespace {

using SV = game::StaticVariables;

class ScreenShapesTest : public test::FrontendScenesTest {
 protected:
  void TapMenu(const char* name, float settle = 1.5f) { Tap("MenuCanvas", name, settle); }
};

TEST_F(ScreenShapesTest, MenuPagesFitEveryShape) {
  StartGame();
  StepSeconds(2.0f);
  ExpectTidyOnEveryShape("main");
  ASSERT_TRUE(game::LinkNotice::instance);
  game::LinkNotice::instance->Show(game::kGamePageFailure);
  ExpectTidyOnEveryShape("main, with the line that a link failed");
  StepSeconds(game::LinkNotice::kSeconds);

  game::MenuHandler::_instance->OnBackKey();
  StepSeconds(0.5f);
  ExpectTidyOnEveryShape("quit question");
  TapMenu("Btn_QuitNo");

  ASSERT_TRUE(game::RatePopHandler::instance);
  game::RatePopHandler::instance->Open();
  StepSeconds(1.0f);
  ExpectTidyOnEveryShape("rate prompt");
  game::RatePopHandler::instance->StarClick(5);
  Step();
  ExpectTidyOnEveryShape("rate prompt, five stars");
  game::RatePopHandler::instance->Close();
  Step();

  TapMenu("Btn_Settings");
  ExpectTidyOnEveryShape("settings");
  TapMenu("Btn_SetingsBack");

  TapMenu("Btn_Play");
  ExpectTidyOnEveryShape("modes");
  for (int m = 0; m < 3; ++m) {
    TapMenu(kModeButtons[m], 2.0f);  // the cards spring in and the newest level's brief fades in
    ExpectTidyOnEveryShape(kLevelListPanels[m]);
    TapMenu("Btn_LSBack");
  }
}

TEST_F(ScreenShapesTest, ArmouryFitsEveryShape) {
  struct Case {
    const char* name;
    int gunType;
    int dinoLevel;  // 4 opens on the locked sniper gun 2: the buy button instead of OWNED
  };
  for (const Case& c : {Case{"sniper, owned", 1, 1}, Case{"sniper, to buy", 1, 4}, Case{"assault", 2, 1}}) {
    SV::mi_CurrentLevel = c.dinoLevel;
    world.scenes().LoadScene(game::scenes::kMenu);
    Step(2);
    StepSeconds(1.0f);
    SV::mi_Guntype = game::GunKindOf(c.gunType);
    game::MenuHandler::_instance->CallGotoUpgrade();
    StepSeconds(2.0f);  // the gun on show has come in
    game::UpgradeManager& a = *game::UpgradeManager::_instance;
    const auto& guns = c.gunType == 1 ? a.mg_SniperGuns : a.mg_AssaultGuns;
    ASSERT_TRUE(guns[static_cast<size_t>(a.mi_GunID - 1)]->activeSelf());
    ExpectTidyOnEveryShape(std::string("armoury, ") + c.name);
    if (c.dinoLevel == 4) {  // a buy short of coins: the notice under the name, beside the x-ray badge
      Tap("Armoury", "Btn_Buy", 0.2f);
      ASSERT_TRUE(a.mg_Notice->activeSelf());
      ASSERT_TRUE(a.mg_XRay->activeSelf());
      ExpectTidyOnEveryShape(std::string("armoury, ") + c.name + ", short of coins");
    }
    if (c.gunType == 1 && c.dinoLevel == 1) {  // on to the loading screen
      Tap("Armoury", "Btn_Play", 0.0f);
      ASSERT_TRUE(StepUntilScene("LoadingScene", 5));
      Step();
      ExpectTidyOnEveryShape("loading");
      EXPECT_EQ(ActiveScene(), "LoadingScene");
    }
  }
}

}  // namespace
}  // namespace content
