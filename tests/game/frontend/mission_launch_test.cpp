// The mission launch: 90 levels of three modes to five mission scenes, the free-world hunt, and
// launches that keep the last stored scene name.
#include <gtest/gtest.h>

#include <array>

#include "game/frontend/mission_scene_table.h"
#include "game/frontend/upgrade_manager.h"
#include "tests/game/frontend/menu_scene.h"

namespace game {
namespace {

// Level 1 first: the Dino, Deer and Wild scene of each level.
const std::array<std::array<const char*, 3>, 30> kLaunchTable{{
    {"1_Sniper_Forest", "2_Sniper_Snow", "5_AS_Forest"},  // 1
    {"3_Assault_Forest", "4_Assault_Desert", "4_Assault_Desert"},  // 2
    {"4_Assault_Desert", "3_Assault_Forest", "3_Assault_Forest"},  // 3
    {"2_Sniper_Snow", "1_Sniper_Forest", "2_Sniper_Snow"},  // 4
    {"5_AS_Forest", "2_Sniper_Snow", "1_Sniper_Forest"},  // 5
    {"3_Assault_Forest", "4_Assault_Desert", "4_Assault_Desert"},  // 6
    {"4_Assault_Desert", "5_AS_Forest", "5_AS_Forest"},  // 7
    {"3_Assault_Forest", "1_Sniper_Forest", "1_Sniper_Forest"},  // 8
    {"1_Sniper_Forest", "3_Assault_Forest", "3_Assault_Forest"},  // 9
    {"4_Assault_Desert", "4_Assault_Desert", "4_Assault_Desert"},  // 10
    {"1_Sniper_Forest", "1_Sniper_Forest", "2_Sniper_Snow"},  // 11
    {"3_Assault_Forest", "3_Assault_Forest", "3_Assault_Forest"},  // 12
    {"2_Sniper_Snow", "2_Sniper_Snow", "1_Sniper_Forest"},  // 13
    {"4_Assault_Desert", "4_Assault_Desert", "4_Assault_Desert"},  // 14
    {"3_Assault_Forest", "3_Assault_Forest", "3_Assault_Forest"},  // 15
    {"5_AS_Forest", "5_AS_Forest", "5_AS_Forest"},  // 16
    {"1_Sniper_Forest", "1_Sniper_Forest", "1_Sniper_Forest"},  // 17
    {"4_Assault_Desert", "4_Assault_Desert", "4_Assault_Desert"},  // 18
    {"3_Assault_Forest", "3_Assault_Forest", "3_Assault_Forest"},  // 19
    {"4_Assault_Desert", "4_Assault_Desert", "4_Assault_Desert"},  // 20
    {"2_Sniper_Snow", "1_Sniper_Forest", "1_Sniper_Forest"},  // 21
    {"1_Sniper_Forest", "2_Sniper_Snow", "2_Sniper_Snow"},  // 22
    {"3_Assault_Forest", "3_Assault_Forest", "3_Assault_Forest"},  // 23
    {"5_AS_Forest", "5_AS_Forest", "5_AS_Forest"},  // 24
    {"4_Assault_Desert", "4_Assault_Desert", "4_Assault_Desert"},  // 25
    {"3_Assault_Forest", "3_Assault_Forest", "3_Assault_Forest"},  // 26
    {"2_Sniper_Snow", "2_Sniper_Snow", "2_Sniper_Snow"},  // 27
    {"4_Assault_Desert", "4_Assault_Desert", "4_Assault_Desert"},  // 28
    {"1_Sniper_Forest", "1_Sniper_Forest", "1_Sniper_Forest"},  // 29
    {"3_Assault_Forest", "3_Assault_Forest", "3_Assault_Forest"},  // 30
}};

// Each test begins with the armoury already open on the assault catalogue (gun type 2), because
// the tests call LoadLevel on the upgrade manager directly instead of tapping through the menu.
class MissionLaunchTest : public test::FrontendTest {
 protected:
  void SetUp() override {
    OpenMenu();
    // The gun type has to be stored before the upgrade screen opens, since entry picks the
    // catalogue from it.
    StaticVariables::mi_Guntype = game::GunKindOf(2);
    menu_->CallGotoUpgrade();
    Step();
  }
};

TEST_F(MissionLaunchTest, EveryLevelOfEveryModeLaunchesItsScene) {
  for (int mode = 0; mode < 3; ++mode) {
    // Levels count from 1 to 30, while modes 0, 1 and 2 are the Dino, Deer and Wild columns.
    for (int level = 1; level <= 30; ++level) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " level " << level);
      StaticVariables::_iSelectedMode = game::HuntModeOf(mode);
      StaticVariables::CurrentLevelKey(game::HuntModeOf(mode)) = level;
      StaticVariables::_sSceneToLoad = "";
      armoury_->LoadLevel();
      // The table counts from 0, so level 5 in mode 1 reads row 4, column 1, which is
      // "2_Sniper_Snow".
      const char* expected = kLaunchTable[static_cast<size_t>(level - 1)][static_cast<size_t>(mode)];
      EXPECT_EQ(StaticVariables::_sSceneToLoad, expected);
      // The lookup is checked beside the launch, so the scene table and LoadLevel cannot drift
      // apart unnoticed.
      EXPECT_EQ(MissionSceneFor(game::HuntModeOf(mode), level), expected);
    }
  }
  // No frame has run since the first launch, so the load is still pending. One step then makes
  // LoadingScene active, while the mission's own scene name stays in _sSceneToLoad.
  EXPECT_TRUE(world.scenes().loading());
  Step();
  EXPECT_EQ(ActiveScene(), "LoadingScene");
}

// Mode 3 has no column in the table. The stored levels are chosen to show that it ignores them:
// Dino 7 would give "4_Assault_Desert", and 31 and 0 lie outside the table.
TEST_F(MissionLaunchTest, FreeWorldAlwaysLaunchesTheAssaultForestWithTheGunOnShow) {
  StaticVariables::_iSelectedMode = game::HuntModeOf(3);
  StaticVariables::mi_CurrentLevel = 7;
  StaticVariables::mi_CurrentDeerLevel = 31;
  StaticVariables::mi_CurrentWildLevel = 0;
  // Set directly, as if the player had browsed to gun 3. The launch stores it as the assault
  // selection because that catalogue is open, and leaves the sniper selection at 1.
  armoury_->mi_GunID = 3;
  armoury_->LoadLevel();
  EXPECT_EQ(StaticVariables::_sSceneToLoad, "3_Assault_Forest");
  EXPECT_EQ(StaticVariables::mi_Selected_Assault, 3);
  EXPECT_EQ(StaticVariables::mi_Selected_Sniper, 1);
}

TEST_F(MissionLaunchTest, ALevelOrModeOutOfRangeKeepsTheStoredSceneAndStillLoads) {
  // The first three pairs have a valid mode with a level above 30, at zero and below zero. The
  // last two have a valid level with a mode outside 0 to 3.
  const std::pair<int, int> cases[] = {{0, 31}, {1, 0}, {2, -3}, {4, 1}, {-1, 5}};
  for (auto [mode, level] : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << mode << " level " << level);
    StaticVariables::_iSelectedMode = game::HuntModeOf(mode);
    // This also runs for modes 4 and -1, so the key lookup has to return something assignable for
    // them.
    StaticVariables::CurrentLevelKey(game::HuntModeOf(mode)) = level;
    StaticVariables::_sSceneToLoad = "2_Sniper_Snow";
    armoury_->LoadLevel();
    EXPECT_EQ(StaticVariables::_sSceneToLoad, "2_Sniper_Snow");
    EXPECT_TRUE(world.scenes().loading());
  }
}

}  // namespace
}  // namespace game
