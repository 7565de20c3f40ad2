/*
 * Checks the saved player profile: default values, the exact key names in the store, level
 * unlocking, the gun type of each level and the strings that record owned guns. The Profile tests
 * go through the static accessors and, where the stored form matters, read the same value straight
 * from the profile store. Their fixture opens an in-memory store and resets the process values
 * before each test, then closes the store. A last fixture covers how the control scheme is chosen
 * when a GameVar component starts.
 */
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
  EXPECT_EQ(SV::_iSelectedMode, HuntMode::Dino);
  EXPECT_EQ(SV::mi_Guntype, GunKind::Sniper);
  EXPECT_EQ(SV::mi_TotalCoins, 0);
  EXPECT_EQ(SV::mi_Selected_Sniper, 1);
  EXPECT_EQ(SV::mi_Selected_Assault, 1);
  for (HuntMode mode : kCampaignModes) {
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

// Values are written through the accessors and read back by literal key, so renaming a key fails
// here rather than silently dropping the progress in existing profiles.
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
  // Modes and gun kinds are stored as the integers earlier profiles hold.
  SV::_iSelectedMode = HuntMode::FreeWorld;
  SV::mi_Guntype = GunKind::Assault;
  EXPECT_EQ(store.GetInt("SelectedMode", -1), 3);
  EXPECT_EQ(store.GetInt("GunTypeA", -1), 2);
  // Written behind the accessor's back: the read below must reflect the store, not an earlier
  // FreeWorld value.
  store.SetInt("SelectedMode", 1);
  EXPECT_EQ(SV::_iSelectedMode, HuntMode::Deer);
}

// A win unlocks a level when the current level equals the highest unlocked one. With 5 unlocked,
// replaying level 3 changes nothing; 29 of 29 opens level 30, and 30 of 30 stays put.
TEST_F(Profile, UnlockAtTheHighestLevelOnlyAndNeverPastThirty) {
  struct Case { int mode, unlocked, current; bool unlocks; };
  for (const Case& c : {Case{0, 1, 1, true}, Case{0, 5, 3, false}, Case{1, 7, 7, true},
                        Case{2, 30, 30, false}, Case{2, 29, 29, true}}) {
    // Clears what the previous case left. The Original counter is not set by the cases, so it must
    // fall back to its default of 1 for the sum below to hold.
    sc::ProfileStore::Instance().DeleteAll();
    SV::_iSelectedMode = HuntModeOf(c.mode);
    SV::UnlockedLevelsKey(HuntModeOf(c.mode)) = c.unlocked;
    SV::CurrentLevelKey(HuntModeOf(c.mode)) = c.current;
    EXPECT_EQ(SV::UnlockNextLevel(), c.unlocks) << c.mode << " " << c.unlocked << " " << c.current;
    EXPECT_EQ(SV::UnlockedLevelsKey(HuntModeOf(c.mode)).get(), c.unlocked + (c.unlocks ? 1 : 0));
    // The Original counter goes up by its own step rather than copying the other one: with 7
    // unlocked, a win gives 8 there but 2 here.
    EXPECT_EQ(SV::UnlockedLevelsOriginalKey(HuntModeOf(c.mode)).get(), 1 + (c.unlocks ? 1 : 0));
    EXPECT_LE(SV::UnlockedLevelsKey(HuntModeOf(c.mode)).get(), 30);
  }
}

TEST_F(Profile, GunTypeOfLevelsSevenEightNineByMode) {
  constexpr GunKind S = GunKind::Sniper, A = GunKind::Assault;
  struct Case { int mode, level; GunKind type; };
  for (const Case& c : {Case{0, 7, A}, Case{0, 8, A}, Case{0, 9, S}, Case{1, 7, S}, Case{1, 8, S},
                        Case{1, 9, A}, Case{2, 7, S}, Case{2, 8, S}, Case{2, 9, A}}) {
    // Kind 0 is neither sniper nor assault, so a match below proves that DecideGunType wrote the
    // value and did not just leave the last case's result.
    SV::mi_Guntype = GunKindOf(0);
    SV::DecideGunType(HuntModeOf(c.mode), c.level);
    EXPECT_EQ(SV::mi_Guntype, c.type) << "mode " << c.mode << " level " << c.level;
  }
  SV::mi_Guntype = A;
  SV::DecideGunType(HuntMode::Dino, 31);
  EXPECT_EQ(SV::mi_Guntype, A) << "a level in neither table changes nothing";
}

// Starting each level from kind 0 exposes gaps: a level that is in no table would leave GunTypeA
// at 0. The sniper totals, 13 for Dino and 14 for the other campaign modes, catch a level moved
// from one table to the other.
TEST_F(Profile, EachModeTablesCoverOneToThirtyOnce) {
  for (HuntMode mode : kCampaignModes) {
    int sniper = 0;
    for (int level = 1; level <= 30; ++level) {
      SV::mi_Guntype = GunKindOf(0);
      SV::DecideGunType(mode, level);
      EXPECT_NE(sc::ProfileStore::Instance().GetInt("GunTypeA", 0), 0);
      sniper += SV::IsSniperLevel(mode, level);
    }
    EXPECT_EQ(sniper, mode == HuntMode::Dino ? 13 : 14);
  }
}

// Character n of the string, counted from 1, stands for gun n. Owning gun 3 turns the third
// character into '1' and keeps the first. Gun 16 lies past the 15 characters and reads as not
// owned, and a string that is too short is padded to 15 when a gun is added.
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
  // Set before the step, because the scheme is chosen when the component starts. The scheme is
  // static, so this second component replaces what the first one chose.
  forced->Is_Test = true;
  Step();
  EXPECT_EQ(GameVar::GameControlles, GameVar::kTouchDrag);
}

}  // namespace
}  // namespace game
