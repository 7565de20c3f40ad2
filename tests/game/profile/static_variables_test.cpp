#include <gtest/gtest.h>

#include "engine/store/profile_store.h"
#include "game/profile/game_var.h"
#include "game/profile/static_variables.h"
#include "tests/support/headless_world.h"

namespace game {
namespace {

using SV = StaticVariables;

class Profile : public ::testing::Test {
 protected:
  Profile() {
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    SV::ResetProcessValues();
  }
  ~Profile() override { sc::ProfileStore::Close(); }
};

TEST_F(Profile, FreshProfileReadsTheDefaults) {
  EXPECT_EQ(SV::_iSelectedMode, 0);
  EXPECT_EQ(SV::mi_Guntype, 1);
  EXPECT_EQ(SV::mi_TotalCoins, 0);
  EXPECT_EQ(SV::mi_Selected_Sniper, 1);
  EXPECT_EQ(SV::mi_Selected_Assault, 1);
  for (int mode = 0; mode < 3; ++mode) {
    EXPECT_EQ(SV::CurrentLevelKey(mode).get(), 1);
    EXPECT_EQ(SV::UnlockedLevelsKey(mode).get(), 1);
  }
  EXPECT_EQ(SV::iSoundStatus, 1);
  EXPECT_EQ(SV::_iSensitivityVal, 5);
  EXPECT_EQ(SV::_iFreeWorldDinoCount, 5);
  EXPECT_EQ(SV::_iDifficultType, 0);
  EXPECT_EQ(SV::strUnlockedSnipers.get(), "100000000000000");
  EXPECT_EQ(SV::strUnlockedAssaults_Original.get(), "100000000000000");
  EXPECT_FALSE(SV::IsRated());
  EXPECT_EQ(SV::_sSceneToLoad, "0_Menu");
}

TEST_F(Profile, KeyNamesAreExact) {
  SV::mi_TotalCoins = 250;
  SV::mi_CurrentLevel = 4;
  SV::strUnlockedSnipers_Original = "110000000000000";
  auto& store = sc::ProfileStore::Instance();
  EXPECT_EQ(store.GetInt("TotalCoinsA", -1), 250);
  EXPECT_EQ(store.GetInt("SelectedLevelA", -1), 4);
  EXPECT_EQ(store.GetString("UnlockedSnipers_Original", ""), "110000000000000");
  SV::SetRated();
  EXPECT_EQ(store.GetString("IsRated", ""), "true");
}

TEST_F(Profile, UnlockAtTheHighestLevelOnlyAndNeverPastThirty) {
  struct Case { int mode, unlocked, current; bool unlocks; };
  for (const Case& c : {Case{0, 1, 1, true}, Case{0, 5, 3, false}, Case{1, 7, 7, true},
                        Case{2, 30, 30, false}, Case{2, 29, 29, true}}) {
    sc::ProfileStore::Instance().DeleteAll();
    SV::_iSelectedMode = c.mode;
    SV::UnlockedLevelsKey(c.mode) = c.unlocked;
    SV::CurrentLevelKey(c.mode) = c.current;
    EXPECT_EQ(SV::UnlockNextLevel(), c.unlocks) << c.mode << " " << c.unlocked << " " << c.current;
    EXPECT_EQ(SV::UnlockedLevelsKey(c.mode).get(), c.unlocked + (c.unlocks ? 1 : 0));
    EXPECT_EQ(SV::UnlockedLevelsOriginalKey(c.mode).get(), 1 + (c.unlocks ? 1 : 0));
    EXPECT_LE(SV::UnlockedLevelsKey(c.mode).get(), 30);
  }
}

TEST_F(Profile, GunTypeOfLevelsSevenEightNineByMode) {
  struct Case { int mode, level, type; };
  for (const Case& c : {Case{0, 7, 2}, Case{0, 8, 2}, Case{0, 9, 1}, Case{1, 7, 1}, Case{1, 8, 1},
                        Case{1, 9, 2}, Case{2, 7, 1}, Case{2, 8, 1}, Case{2, 9, 2}}) {
    SV::mi_Guntype = 0;
    SV::DecideGunType(c.mode, c.level);
    EXPECT_EQ(SV::mi_Guntype, c.type) << "mode " << c.mode << " level " << c.level;
  }
  SV::mi_Guntype = 2;
  SV::DecideGunType(0, 31);
  EXPECT_EQ(SV::mi_Guntype, 2) << "a level in neither table changes nothing";
}

TEST_F(Profile, EachModeTablesCoverOneToThirtyOnce) {
  for (int mode = 0; mode < 3; ++mode) {
    int sniper = 0;
    for (int level = 1; level <= 30; ++level) {
      SV::mi_Guntype = 0;
      SV::DecideGunType(mode, level);
      EXPECT_NE(SV::mi_Guntype, 0);
      sniper += SV::IsSniperLevel(mode, level);
    }
    EXPECT_EQ(sniper, mode == 0 ? 13 : 14);
  }
}

TEST_F(Profile, GunOwnershipStrings) {
  std::string s = SV::WithGunOwned("100000000000000", 3);
  EXPECT_EQ(s, "101000000000000");
  EXPECT_TRUE(SV::IsGunOwned(s, 1));
  EXPECT_FALSE(SV::IsGunOwned(s, 2));
  EXPECT_TRUE(SV::IsGunOwned(s, 3));
  EXPECT_FALSE(SV::IsGunOwned("1x1", 2)) << "anything but '1' is not owned";
  EXPECT_FALSE(SV::IsGunOwned(s, 16));
  EXPECT_EQ(SV::WithGunOwned("1", 2).size(), 15u);
}

class GameVarTest : public sc::test::HeadlessWorldTest {};

TEST_F(GameVarTest, PointerSchemeOnDesktopAndTouchWhenTesting) {
  auto* gv = Make("GameVar")->AddComponent<GameVar>();
  EXPECT_EQ(GameVar::myScript.get(), gv);
  Step();
  EXPECT_EQ(GameVar::GameControlles, GameVar::kPointerDrag);
  auto* forced = Make("GameVar2")->AddComponent<GameVar>();
  forced->Is_Test = true;
  Step();
  EXPECT_EQ(GameVar::GameControlles, GameVar::kTouchDrag);
}

}  // namespace
}  // namespace game
