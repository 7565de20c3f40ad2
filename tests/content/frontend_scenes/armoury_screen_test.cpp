// The armoury of the real menu scene as the player sees it: the figures and buttons it opens
// with, and what a buy or a hunt the coins cannot pay for shows.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/frontend/menu_handler.h"
#include "game/frontend/upgrade_manager.h"
#include "tests/content/frontend_scenes/frontend_fixture.h"

namespace content {
namespace {

using game::StaticVariables;
using SV = game::StaticVariables;

class ArmouryScreenTest : public test::FrontendScenesTest {
 protected:
  // Opens the menu scene alone, then the armoury for `gunType` (1 sniper, 2 assault) as a level
  // list would; one frame is drawn.
  game::UpgradeManager& OpenArmoury(int gunType) {
    world.scenes().LoadScene(game::scenes::kMenu);
    Step(2);
    StepSeconds(1.0f);
    SV::mi_Guntype = game::GunKindOf(gunType);
    game::MenuHandler::_instance->CallGotoUpgrade();
    Step();
    return *game::UpgradeManager::_instance;
  }
  static sc::GameObject* Page(game::UpgradeManager& a) {
    return a.mg_UIObjs[SV::mi_Guntype == game::GunKind::Sniper ? 0 : 1].get();
  }
};

TEST_F(ArmouryScreenTest, FirstFramesShowTheGunOnShowBeforeItsModelComesIn) {
  struct Case {
    int gunType;
    int dinoLevel;
    const char* snipers;
    int selected;
    int shown;
    bool owned;
  };
  for (const Case& c : {Case{1, 1, "101000000000000", 3, 3, true},    // the selected rifle
                        Case{1, 4, "100000000000000", 1, 2, false},   // the upgrade level's locked gun 2
                        Case{2, 1, "100000000000000", 1, 1, true}}) {
    SCOPED_TRACE(testing::Message() << "type " << c.gunType << " level " << c.dinoLevel);
    SV::mi_CurrentLevel = c.dinoLevel;
    SV::strUnlockedSnipers = std::string(c.snipers);
    SV::mi_Selected_Sniper = c.selected;
    game::UpgradeManager& a = OpenArmoury(c.gunType);
    const bool sniper = c.gunType == 1;
    const size_t i = static_cast<size_t>(c.shown - 1);
    ASSERT_EQ(a.mi_GunID, c.shown);
    const auto expectFigures = [&] {
      EXPECT_EQ((sniper ? a.Text_SniperGunName : a.Text_AssaultGunName)->text,
                (sniper ? a.ms_SniperGunNames : a.ms_Assault_GunNames)[i]);
      const float accuracy = (sniper ? a.mf_SniperAccuracy : a.mf_AssaultAccuracy)[i];
      EXPECT_EQ((sniper ? a.Text_SniperAccuracy : a.Text_AssaultAccuracy)->text, fmt::format("{} %", accuracy));
      EXPECT_FLOAT_EQ((sniper ? a.im_SniperAccuracy : a.im_AssaultAccuracy)->fillAmount, accuracy / 100.0f);
      const float magazine = (sniper ? a.mf_SniperMagazine : a.mf_AssaultMagazine)[i];
      EXPECT_EQ((sniper ? a.Text_SniperMagazine : a.Text_AssaultMagazine)->text, fmt::format("{}", magazine));
      EXPECT_EQ((sniper ? a.mg_BtnBuy_S : a.mg_BtnBuy_A)->activeSelf(), !c.owned);
      EXPECT_EQ((sniper ? a.mg_BtnSelectS : a.mg_BtnSelectA)->activeSelf(), c.owned) << "OWNED";
      EXPECT_EQ((sniper ? a.cg_BtnPlayS : a.cg_BtnPlayA)->alpha < 1.0f, !c.owned) << "HUNT! dimmed";
      if (!c.owned) {
        EXPECT_EQ((sniper ? a.Text_SniperCost : a.Text_AssaultCost)->text,
                  std::to_string((sniper ? a.mi_SniperCost : a.mi_AssaultCost)[i]));
      }
      if (sniper) {
        EXPECT_EQ(a.mg_XRay->activeSelf(), c.shown != 1);
      }
    };
    expectFigures();
    // The page has come in; the display proper (the model) is still to come.
    StepSeconds(0.3f);
    EXPECT_EQ(Page(a)->transform().localScale().x, 1.0f);
    EXPECT_FALSE((sniper ? a.mg_SniperGuns : a.mg_AssaultGuns)[i]->activeSelf());
    expectFigures();
    StepSeconds(1.0f);
    EXPECT_TRUE((sniper ? a.mg_SniperGuns : a.mg_AssaultGuns)[i]->activeSelf());
    expectFigures();
    world.scenes().LoadScene(game::scenes::kMenu);
    Step();
  }
}

TEST_F(ArmouryScreenTest, BuyOrHuntWithoutTheCoinsSaysWhatIsMissingAndChangesNothing) {
  SV::mi_CurrentLevel = 4;  // opens on the locked sniper gun 2
  SV::mi_TotalCoins = 300;
  game::UpgradeManager& a = OpenArmoury(1);
  StepSeconds(1.5f);
  const int price = a.mi_SniperCost[1];
  ASSERT_GT(price, 300);
  const std::string scene = SV::_sSceneToLoad;
  for (const char* button : {"Btn_Buy", "Btn_Play"}) {
    SCOPED_TRACE(button);
    Tap("Armoury", button, 0.2f);
    EXPECT_TRUE(a.mg_Notice->activeSelf());
    EXPECT_EQ(a.Text_Notice->text, game::UpgradeManager::NeedCoinsMessage(price));
    EXPECT_EQ(SV::mi_TotalCoins, 300);
    EXPECT_FALSE(SV::IsGunOwned(SV::strUnlockedSnipers.get(), 2));
    EXPECT_EQ(SV::_sSceneToLoad, scene);
    EXPECT_EQ(ActiveScene(), "0_Menu");
    StepSeconds(game::UpgradeManager::kNoticeSeconds);
    EXPECT_FALSE(a.mg_Notice->activeSelf()) << "the message goes by itself";
  }

  // Browsing away drops a message about the last gun.
  Tap("Armoury", "Btn_Buy", 0.2f);
  Tap("Armoury", "Btn_PrevUpgrade", 0.2f);
  EXPECT_FALSE(a.mg_Notice->activeSelf());
  Tap("Armoury", "Btn_NextUpgrade", 0.5f);

  // With the coins the same press buys, and HUNT! comes up to full strength.
  SV::mi_TotalCoins = price;
  Tap("Armoury", "Btn_Buy", 0.2f);
  EXPECT_FALSE(a.mg_Notice->activeSelf());
  EXPECT_EQ(SV::mi_TotalCoins, 0);
  EXPECT_TRUE(a.mg_BtnSelectS->activeSelf());
  EXPECT_EQ(a.cg_BtnPlayS->alpha, 1.0f);
}

TEST(ArmouryNeedCoinsMessage, GroupsThousands) {
  struct Case { int price; const char* need; };
  for (const Case& c : {Case{900, "Need 900 coins"}, Case{1500, "Need 1,500 coins"}, Case{100000, "Need 100,000 coins"},
                        Case{1234567, "Need 1,234,567 coins"}}) {
    const std::string message = game::UpgradeManager::NeedCoinsMessage(c.price);
    EXPECT_EQ(message.rfind(c.need, 0), 0u) << message;
    EXPECT_NE(message.find("FREE COINS"), std::string::npos) << "the way to free coins";
  }
}

}  // namespace
}  // namespace content
