#pragma once
// A headless world on an in-memory profile with the mission scenes registered, and helpers to
// start one at a chosen mode and level through the objective screen's Begin button.
#include <string>

#include "content/missions/assault_mission_scene.h"
#include "content/missions/sniper_mission_scene.h"
#include "engine/store/profile_store.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/mission/level_manager.h"
#include "game/profile/static_variables.h"
#include "tests/support/headless_world.h"

namespace content::test {

using SV = game::StaticVariables;
using State = game::GameManager::e_GameState;

class MissionSceneTest : public sc::test::HeadlessWorldTest {
 protected:
  MissionSceneTest() {
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    SV::ResetProcessValues();
    world.scenes().Register(game::scenes::kSniperForest, &BuildSniperForestScene);
    world.scenes().Register(game::scenes::kSniperSnow, &BuildSniperSnowScene);
    world.scenes().Register(game::scenes::kAutumnForest, &BuildAutumnForestScene);
    world.scenes().Register(game::scenes::kAssaultForest, &BuildAssaultForestScene);
    world.scenes().Register(game::scenes::kAssaultDesert, &BuildAssaultDesertScene);
  }
  ~MissionSceneTest() override {
    worldStore_.reset();
    sc::ProfileStore::Close();
  }

  // The profile as the armoury leaves it for a sniper mission of `mode` at `level`.
  static void Choose(int mode, int level, int sniper = 1) {
    SV::_iSelectedMode = game::HuntModeOf(mode);
    SV::CurrentLevelKey(game::HuntModeOf(mode)) = level;
    SV::mi_Guntype = game::GunKindOf(1);
    SV::mi_Selected_Sniper = sniper;
    SV::strUnlockedSnipers = "111111111111111";
  }

  // The same for an assault mission with assault rifle `gun`.
  static void ChooseAssault(int mode, int level, int gun = 1) {
    SV::_iSelectedMode = game::HuntModeOf(mode);
    SV::CurrentLevelKey(game::HuntModeOf(mode)) = level;
    SV::mi_Guntype = game::GunKindOf(2);
    SV::mi_Selected_Assault = gun;
    SV::strUnlockedAssaults = "111111111111111";
  }

  // Loads the scene and runs its first frame: the objective screen.
  void Load(const std::string& scene) {
    world.scenes().LoadScene(scene);
    Step();  // built and switched on at the end of this frame
    Step(3);  // starts: the objective screen opens
  }

  // "Btn_Begin" on the objective screen, then a frame so the level's creatures start.
  void Begin() {
    game::InGameUIHandler::_instance->OnBtnClick("Btn_Begin");
    Step();
  }

  game::GameManager& manager() { return *game::GameManager::_instance; }
  game::LevelInfo* level() { return manager().scr_LevelInfo.get(); }
};

}  // namespace content::test
