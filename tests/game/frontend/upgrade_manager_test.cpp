/*
 * Drives the armoury, the menu's gun upgrade screen, by taps and by direct calls, and compares
 * what is on show with what the profile stores. A test normally writes levels, selections, owned
 * guns and coins before opening the screen, because entry reads them to pick the gun and the
 * warning. Time is then stepped by hand: the first display, the warning check and a browse to
 * another gun each finish after a delay. The stored values are static and outlive a visit to the
 * screen, so tests that loop over cases rewrite them for each round.
 */
#include "game/frontend/upgrade_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/game/frontend/menu_scene.h"

namespace game {
namespace {

// Both waits carry a margin of 0.05 s. Stepping one after the other reaches 1.6 s after entry,
// just past the check at 1.5 s.
constexpr float kEntryDisplay = 1.05f;  // the first display waits one second
constexpr float kWarnCheck = 0.55f;     // the warning check follows half a second later

class UpgradeManagerTest : public test::FrontendTest {
 protected:
  // OpenMenu comes first because menu_ is null until then, which the looping tests use to
  // recognise their first round. Mode and gun type (1 for snipers, 2 for assault guns) must be
  // stored before CallGotoUpgrade, as entry depends on them.
  void OpenArmoury(int gunType, int mode = 0) {
    OpenMenu();
    StaticVariables::_iSelectedMode = game::HuntModeOf(mode);
    StaticVariables::mi_Guntype = game::GunKindOf(gunType);
    menu_->CallGotoUpgrade();
    StepSeconds(kEntryDisplay);
  }
  void TapArmoury(const std::string& name) { Tap(armouryRoot_, name); }
  bool WarningShown() const { return armoury_->mg_WarnPanel->activeSelf(); }
  bool ArrowShown() const { return armoury_->_gArrow->activeSelf(); }
  const std::string& WarningText() const { return armoury_->Text_Warnmsg->text; }
  // Counts the active models among the four guns of one catalogue. A result of 1 together with a
  // check on the expected model proves that no other model was left on.
  int ShownModels(bool sniper) const {
    int n = 0;
    for (int g = 1; g <= 4; ++g) n += Model(sniper, g)->activeSelf() ? 1 : 0;
    return n;
  }
};

// Place n of an ownership string stands for gun n, with '1' for owned, so "100100000000000" owns
// guns 1 and 4.
struct XRayCase {
  const char* snipers;
  bool warningStays;
};

TEST_F(UpgradeManagerTest, DinoLevelFourWithOnlyTheFirstRifleShowsRifleTwoAndTheXRayWarning) {
  const XRayCase cases[] = {{"100000000000000", true}, {"100100000000000", false}};  // gun 4 owned: set, then hidden
  for (const XRayCase& c : cases) {
    SCOPED_TRACE(c.snipers);
    StaticVariables::mi_CurrentLevel = 4;
    StaticVariables::mi_Selected_Sniper = 1;
    StaticVariables::strUnlockedSnipers = c.snipers;
    // Entry does the choosing, so the second round reloads the menu and enters again. The gun type
    // stored by the first round carries over.
    if (menu_) {
      world.scenes().LoadScene("0_Menu");
      Step(2);
      menu_->CallGotoUpgrade();
      StepSeconds(kEntryDisplay);
    } else {
      OpenArmoury(1);
    }
    EXPECT_EQ(armoury_->mi_GunID, 2);
    // Entry 0 is the sniper panel and entry 1 the assault panel. They are hidden by a scale of 0,
    // not by being switched off, so activeSelf would not tell them apart.
    EXPECT_EQ(armoury_->mg_UIObjs[0]->transform().localScale().x, 1.0f);
    EXPECT_EQ(armoury_->mg_UIObjs[1]->transform().localScale().x, 0.0f);
    EXPECT_TRUE(Model(true, 2)->activeSelf());
    EXPECT_EQ(ShownModels(true), 1);
    EXPECT_TRUE(armoury_->mg_XRay->activeSelf());
    EXPECT_FALSE(WarningShown()) << "not before the check";
    StepSeconds(kWarnCheck);
    EXPECT_EQ(WarningText(), "Upgrade you'r Gun, X-Ray Scope recommended");
    EXPECT_EQ(WarningShown(), c.warningStays);
    // The arrow stays in both rounds, even when owning gun 4 takes the warning panel away.
    EXPECT_TRUE(ArrowShown());
    EXPECT_FLOAT_EQ(Model(true, 2)->transform().localScale().x, UpgradeManager::kSniperModelScale);
  }
}

TEST_F(UpgradeManagerTest, DetailsShowTheCatalogueEntryAndItsPrice) {
  // A fresh profile owns gun 1 alone, so a stored selection of 2 opens on a gun that is still for
  // sale.
  StaticVariables::mi_Selected_Sniper = 2;
  OpenArmoury(1);
  EXPECT_EQ(armoury_->Text_SniperGunName->text, "Ranger");
  EXPECT_EQ(armoury_->Text_SniperAccuracy->text, "72.5 %");
  EXPECT_EQ(armoury_->Text_SniperFireRate->text, "50 %");
  EXPECT_EQ(armoury_->Text_SniperReloadTime->text, "2s");
  EXPECT_EQ(armoury_->Text_SniperMagazine->text, "2");
  // The bars are fractions of the printed figures: 72.5 % fills 0.725, and a 2 s reload over four
  // guns fills 0.5.
  EXPECT_FLOAT_EQ(armoury_->im_SniperAccuracy->fillAmount, 0.725f);
  EXPECT_FLOAT_EQ(armoury_->im_SniperFireRate->fillAmount, 0.5f);
  EXPECT_FLOAT_EQ(armoury_->im_SniperReloadTime->fillAmount, 0.5f);  // reload / number of guns
  EXPECT_FLOAT_EQ(armoury_->im_SniperMagazine->fillAmount, 0.5f);
  EXPECT_TRUE(armoury_->mg_BtnBuy_S->activeSelf());
  EXPECT_EQ(armoury_->Text_SniperCost->text, "1000");
  EXPECT_FALSE(armoury_->mg_BtnSelectS->activeSelf());
  EXPECT_FALSE(armoury_->mg_BtnYoutube_S->activeSelf());

  // Gun 1 is owned, so the select button takes the place of the buy button. The X-ray object,
  // shown for rifle 2, goes off as well.
  TapArmoury("Btn_PrevUpgrade");
  StepSeconds(0.2f);
  EXPECT_EQ(armoury_->Text_SniperReloadTime->text, "2.5s");
  EXPECT_FALSE(armoury_->mg_BtnBuy_S->activeSelf());
  EXPECT_TRUE(armoury_->mg_BtnSelectS->activeSelf());
  EXPECT_FALSE(armoury_->mg_XRay->activeSelf());
}

TEST_F(UpgradeManagerTest, PrevStopsAtTheFirstGunAndNextAtTheLast) {
  OpenArmoury(1);
  ASSERT_EQ(armoury_->mi_GunID, 1);
  EXPECT_FALSE(armoury_->mg_BtnPrevS->activeSelf());
  EXPECT_TRUE(armoury_->mg_BtnNextS->activeSelf());
  // The button is hidden at gun 1, so the handler is called directly to show that it holds the
  // lower bound itself.
  armoury_->OnBtnClick("Btn_PrevUpgrade");
  EXPECT_EQ(armoury_->mi_GunID, 1);
  for (int gun = 2; gun <= 4; ++gun) {
    TapArmoury("Btn_NextUpgrade");
    // A browse puts the next model on show after a short delay, so the checks wait for it.
    StepSeconds(0.2f);
    EXPECT_EQ(armoury_->mi_GunID, gun);
    EXPECT_TRUE(Model(true, gun)->activeSelf());
    EXPECT_EQ(ShownModels(true), 1);
  }
  EXPECT_FALSE(armoury_->mg_BtnNextS->activeSelf());
  EXPECT_TRUE(armoury_->mg_BtnPrevS->activeSelf());
  // The same direct call past the last gun: the number stays at 4 and does not wrap round to 1.
  armoury_->OnBtnClick("Btn_NextUpgrade");
  StepSeconds(0.2f);
  EXPECT_EQ(armoury_->mi_GunID, 4);
}

TEST_F(UpgradeManagerTest, AStoredGunOutsideTheCatalogueShowsGunOneAndPlaysWithIt) {
  for (const bool sniper : {true, false})
    for (const int stored : {999, 5, 0, -5}) {
      SCOPED_TRACE(fmt::format("{} gun {}", sniper ? "sniper" : "assault", stored));
      (sniper ? StaticVariables::mi_Selected_Sniper : StaticVariables::mi_Selected_Assault) = stored;
      // Dino 2 is not a level on which entry puts gun 2 forward, so the gun shown comes from the
      // stored number alone.
      StaticVariables::mi_CurrentLevel = 2;
      if (menu_) {
        // The previous round ended in a launch that left the menu, so the scene is loaded again
        // before the armoury can be entered.
        world.scenes().LoadScene("0_Menu");
        Step(2);
        StaticVariables::mi_Guntype = sniper ? GunKind::Sniper : GunKind::Assault;
        menu_->CallGotoUpgrade();
        StepSeconds(kEntryDisplay);
      } else {
        OpenArmoury(sniper ? 1 : 2);
      }
      EXPECT_EQ(armoury_->mi_GunID, 1);
      EXPECT_TRUE(Model(sniper, 1)->activeSelf());
      EXPECT_EQ(ShownModels(sniper), 1);
      EXPECT_TRUE((sniper ? armoury_->mg_BtnNextS : armoury_->mg_BtnNextA)->activeSelf());
      EXPECT_FALSE((sniper ? armoury_->mg_BtnPrevS : armoury_->mg_BtnPrevA)->activeSelf());
      // Gun 1 is owned, so Play launches at once and overwrites the stored number, for example
      // 999, with 1.
      TapArmoury("Btn_Play");
      EXPECT_EQ((sniper ? StaticVariables::mi_Selected_Sniper : StaticVariables::mi_Selected_Assault).get(), 1)
          << "the launch stores gun 1";
    }
}

TEST_F(UpgradeManagerTest, BuyingNeedsThePriceAndMayLeaveNothing) {
  // The selection decides which gun entry shows, so gun 2 is on show without a browse. It is not
  // owned yet.
  StaticVariables::mi_Selected_Assault = 2;
  StaticVariables::mi_CurrentLevel = 2;
  // One coin short of the price of 1500. The refused purchase leaves coins, ownership, button and
  // sound untouched.
  StaticVariables::mi_TotalCoins = 1499;
  OpenArmoury(2);
  ASSERT_EQ(armoury_->mi_GunID, 2);
  TapArmoury("Btn_Buy");
  EXPECT_EQ(StaticVariables::mi_TotalCoins, 1499);
  EXPECT_EQ(StaticVariables::strUnlockedAssaults.get(), "100000000000000");
  EXPECT_TRUE(armoury_->mg_BtnBuy_A->activeSelf());
  EXPECT_FALSE(unlockSound_->isPlaying());

  StaticVariables::mi_TotalCoins = 1500;  // exactly the price
  // The price test includes equality: 1500 coins less 1500 leaves 0.
  TapArmoury("Btn_Buy");
  EXPECT_EQ(StaticVariables::mi_TotalCoins, 0);
  EXPECT_EQ(StaticVariables::strUnlockedAssaults.get(), "110000000000000");
  // A purchase is written to both strings, unlike the subscription unlock, which leaves the
  // _Original one alone.
  EXPECT_EQ(StaticVariables::strUnlockedAssaults_Original.get(), "110000000000000");
  EXPECT_EQ(StaticVariables::strUnlockedSnipers.get(), "100000000000000");
  EXPECT_TRUE(unlockSound_->isPlaying());
  EXPECT_FALSE(armoury_->mg_BtnBuy_A->activeSelf());
  EXPECT_TRUE(armoury_->mg_BtnSelectA->activeSelf());
  EXPECT_EQ(StaticVariables::mi_Selected_Assault, 2) << "buying selects nothing by itself";
}

TEST_F(UpgradeManagerTest, PlayOnALockedGunBuysItAndASecondPlayLaunches) {
  StaticVariables::mi_CurrentLevel = 2;
  StaticVariables::mi_TotalCoins = 5000;
  OpenArmoury(2);
  TapArmoury("Btn_NextUpgrade");
  StepSeconds(0.2f);
  ASSERT_TRUE(armoury_->mg_BtnBuy_A->activeSelf());
  // The result is dropped on purpose: it uses up the click of the browse tap, so the next reading
  // answers for Play alone.
  TookClick();
  TapArmoury("Btn_Play");
  EXPECT_TRUE(TookClick());
  // Gun 2 costs 1500, so 5000 becomes 3500. This first Play ends with the purchase and stays in
  // the menu.
  EXPECT_EQ(StaticVariables::mi_TotalCoins, 3500);
  EXPECT_TRUE(armoury_->mg_BtnSelectA->activeSelf());
  EXPECT_EQ(ActiveScene(), "0_Menu");
  EXPECT_EQ(StaticVariables::_sSceneToLoad, "0_Menu");

  TapArmoury("Btn_Play");
  // The gun is owned now, so the second Play stores it as the selection and launches Dino 2, whose
  // scene is "3_Assault_Forest".
  EXPECT_EQ(StaticVariables::mi_Selected_Assault, 2);
  EXPECT_EQ(StaticVariables::_sSceneToLoad, "3_Assault_Forest");
  EXPECT_EQ(ActiveScene(), "LoadingScene");
}

// A buy pressed while the next gun is coming on show never pays for a gun already owned.
TEST_F(UpgradeManagerTest, BuyDuringABrowseNeverChargesForAnOwnedGun) {
  // Guns 1 and 3 are owned and gun 2 is not, so browsing from 2 to 3 goes from a gun for sale to
  // an owned one.
  StaticVariables::strUnlockedSnipers = "101000000000000";
  StaticVariables::mi_Selected_Sniper = 2;
  StaticVariables::mi_TotalCoins = 5000;
  OpenArmoury(1);
  ASSERT_TRUE(armoury_->mg_BtnBuy_S->activeSelf());
  armoury_->OnBtnClick("Btn_NextUpgrade");  // gun 3, owned; the buy button still shows for gun 2
  TapArmoury("Btn_Buy");
  EXPECT_EQ(StaticVariables::mi_TotalCoins, 5000);
  // Once the delayed display has caught up with gun 3, the buy button goes.
  StepSeconds(0.2f);
  EXPECT_FALSE(armoury_->mg_BtnBuy_S->activeSelf());
}

TEST_F(UpgradeManagerTest, SubscribeUnlocksTheSecondGunForFreeASecondLater) {
  // Dino 4 makes entry show the unowned gun 2 together with the X-ray warning, which the unlock
  // then has to clear.
  StaticVariables::mi_CurrentLevel = 4;
  OpenArmoury(1);
  StepSeconds(kWarnCheck);
  ASSERT_TRUE(WarningShown());
  armoury_->mg_BtnYoutube_S->SetActive(true);  // shown by whatever offers the subscription
  TapArmoury("Btn_Youtube");
  // The tap alone unlocks nothing. Ownership changes when the one-second wait is over.
  EXPECT_FALSE(StaticVariables::IsGunOwned(StaticVariables::strUnlockedSnipers.get(), 2));
  StepSeconds(1.0f);
  EXPECT_EQ(StaticVariables::strUnlockedSnipers.get(), "110000000000000");
  // The free unlock reaches the working string alone, so the two strings differ until something
  // else brings them together.
  EXPECT_EQ(StaticVariables::strUnlockedSnipers_Original.get(), "100000000000000");
  EXPECT_FALSE(WarningShown());
  EXPECT_FALSE(armoury_->mg_BtnYoutube_S->activeSelf());
  EXPECT_FALSE(armoury_->mg_BtnBuy_S->activeSelf());
  EXPECT_TRUE(armoury_->mg_BtnSelectS->activeSelf());
  EXPECT_EQ(StaticVariables::mi_TotalCoins, 0);
}

// The first three numbers are the current levels of the three modes, and shown is the gun expected
// after entry.
struct AssaultEntryCase {
  int dino, deer, wild;
  const char* assaults;
  int shown;
  bool warned;  // "Assault Gun Upgrade recommended." with the arrow on gun 2
};

TEST_F(UpgradeManagerTest, AssaultEntryShowsGunTwoOnTheUpgradeLevels) {
  const AssaultEntryCase cases[] = {{6, 1, 1, "100000000000000", 2, true},
                                    {1, 6, 1, "100000000000000", 2, false},  // the warning skips Deer 6
                                    {1, 1, 6, "100000000000000", 2, true},
                                    {1, 1, 6, "101000000000000", 4, false},
                                    {2, 1, 1, "100000000000000", 4, false}};
  // With gun 4 stored, a 2 on show must come from the upgrade rule and a 4 means that the rule did
  // not apply.
  StaticVariables::mi_Selected_Assault = 4;
  for (const AssaultEntryCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dino << "/" << c.deer << "/" << c.wild << " " << c.assaults);
    StaticVariables::mi_CurrentLevel = c.dino;
    StaticVariables::mi_CurrentDeerLevel = c.deer;
    StaticVariables::mi_CurrentWildLevel = c.wild;
    StaticVariables::strUnlockedAssaults = c.assaults;
    if (menu_) {
      // Going back and entering again in the same menu is enough here, because entry reads the
      // levels and owned guns afresh.
      armoury_->OnBtnClick("Btn_Back");
      menu_->CallGotoUpgrade();
      StepSeconds(kEntryDisplay);
    } else {
      OpenArmoury(2);
    }
    EXPECT_EQ(armoury_->mi_GunID, c.shown);
    EXPECT_EQ(armoury_->mg_UIObjs[1]->transform().localScale().x, 1.0f);
    EXPECT_TRUE(Model(false, c.shown)->activeSelf());
    EXPECT_EQ(ShownModels(true), 0);
    StepSeconds(kWarnCheck);
    EXPECT_EQ(WarningShown(), c.warned);
    EXPECT_EQ(ArrowShown(), c.warned);
    if (c.warned) {
      EXPECT_EQ(WarningText(), "Assault Gun Upgrade recommended.");
    }
  }
}

struct WarnCase {
  int dino, deer, wild;
  const char* snipers;
  const char* assaults;
  const char* message;  // nullptr: no warning shown
  bool arrow;
};

// The warning rules look at all three current levels, whatever mode and catalogue are on show.
TEST_F(UpgradeManagerTest, WarningRulesTestEveryModesCurrentLevel) {
  const char* none = "100000000000000";
  // Ownership has fifteen places, so owning gun 5 silences the Dino 11 rule although the catalogue
  // has four guns. No row expects the arrow, even though entering on Dino 4 showed it with the
  // same X-ray message.
  const WarnCase cases[] = {
      {6, 5, 1, none, none, "Assault Gun Upgrade recommended.", false},  // Dino 6 on the Deer sniper list
      {1, 4, 1, none, none, "Upgrade you'r Gun, X-Ray Scope recommended", false},
      {11, 1, 1, none, none, "Sniper Gun Upgrade recommended", false},
      {11, 1, 1, "100010000000000", none, nullptr, false},  // sniper gun 5 owned
      {8, 1, 1, none, none, "Assault Gun Upgrade recommended.", false},
      {8, 1, 1, none, "100100000000000", nullptr, false},
      {1, 1, 6, none, "101000000000000", nullptr, false},
      {1, 1, 5, none, none, "For Better Performance Upgrade You'r Sniper", false},
      {1, 1, 5, "110000000000000", none, nullptr, false},
      {2, 3, 7, none, none, nullptr, false},
  };
  StaticVariables::_iSelectedMode = game::HuntModeOf(1);
  OpenArmoury(1, 1);
  for (const WarnCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dino << "/" << c.deer << "/" << c.wild << " " << c.snipers << " " << c.assaults);
    StaticVariables::mi_CurrentLevel = c.dino;
    StaticVariables::mi_CurrentDeerLevel = c.deer;
    StaticVariables::mi_CurrentWildLevel = c.wild;
    StaticVariables::strUnlockedSnipers = c.snipers;
    StaticVariables::strUnlockedAssaults = c.assaults;
    // Check_Warn is called without entering again, so the panel, arrow and text of the previous
    // row are reset by hand. Otherwise a row that expects no warning could see the one before it.
    armoury_->mg_WarnPanel->SetActive(false);
    armoury_->_gArrow->SetActive(false);
    armoury_->Text_Warnmsg->text.clear();
    armoury_->Check_Warn();
    EXPECT_EQ(WarningShown(), c.message != nullptr);
    // The text is compared just for visible warnings, since a message can be set and its panel
    // hidden afterwards.
    if (c.message) {
      EXPECT_EQ(WarningText(), c.message);
    }
    EXPECT_EQ(ArrowShown(), c.arrow);
  }
}

TEST_F(UpgradeManagerTest, BackReturnsToTheLevelListOfTheStoredMode) {
  // Level 4 of mode 1 is unlocked first so that its button leads on to the armoury.
  SetUnlocked(1, 4);
  OpenMenu();
  menu_->SelectMode(1);
  StepSeconds(0.6f);
  Tap(levelPanels_[1], "Btn_Level_4");
  ASSERT_TRUE(armouryRoot_->activeSelf());
  StepSeconds(kEntryDisplay);
  ASSERT_EQ(ShownModels(true), 1);
  TapArmoury("Btn_Back");
  // This flag goes with the return to the level list of mode 1 instead of the menu's first page.
  EXPECT_TRUE(StaticVariables::mb_ShowLevelsel);
  EXPECT_TRUE(menuRoot_->activeSelf());
  EXPECT_FALSE(armouryRoot_->activeSelf());
  EXPECT_EQ(ListsOn(), (std::array<bool, 3>{false, true, false}));
  // activeSelf is an object's own flag, so a sum of 0 means the models themselves were switched
  // off, not just a parent.
  EXPECT_EQ(ShownModels(true) + ShownModels(false), 0);
  EXPECT_EQ(lists_[1]->mlist_Levels.size(), 30u);
}

TEST_F(UpgradeManagerTest, EntryRestoresTheVolumeWithoutRestartingTheMenuMusic) {
  OpenMenu();
  StepSeconds(1.0f);
  // The position is the witness: music started again would fall back towards 0, below the half
  // second already played.
  const float played = menuMusic_->time();
  ASSERT_GT(played, 0.5f);
  sc::AudioListener::SetVolume(0.25f);
  menu_->CallGotoUpgrade();
  // Checked without a step in between, so the volume is restored within the call itself.
  EXPECT_EQ(sc::AudioListener::volume(), 1.0f);
  EXPECT_GE(menuMusic_->time(), played);
  EXPECT_TRUE(menuMusic_->isPlaying());
}

}  // namespace
}  // namespace game
