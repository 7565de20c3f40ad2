// Renders one frame of a mission for a look at the landscape and the creatures:
//   mission_preview SCENE MODE LEVEL OUT.png [zoom 0..4] [creature index] [gun]
// It begins the mission (as the Begin button does), for a sniper level turns the look camera to
// the chosen creature and sets the zoom slider (an assault rig looks along the level's facing at
// its first wave), and runs 90 frames in an offscreen window. A level is only played in the
// scene the level list launches it into; any other scene is refused.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/missions/assault_mission_scene.h"
#include "content/missions/sniper_mission_scene.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/game_window.h"
#include "engine/store/profile_store.h"
#include "engine/ui/slider.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/frontend/mission_scene_table.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/profile/static_variables.h"
#include "game/weapons/camera_controller.h"
#include "game/weapons/zoom_slider.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: mission_preview SCENE MODE LEVEL OUT.png [zoom] [creature] [gun]\n");
    return 1;
  }
  using SV = game::StaticVariables;
  const std::string scene = argv[1];
  const int mode = std::atoi(argv[2]), level = std::atoi(argv[3]);
  const float zoom = argc > 5 ? std::strtof(argv[5], nullptr) : 0.0f;
  const int creature = argc > 6 ? std::atoi(argv[6]) : 0;
  const int gun = argc > 7 ? std::atoi(argv[7]) : 1;
  if (const std::string_view launched = game::MissionSceneFor(game::HuntModeOf(mode), level); launched != scene) {
    const std::string there(launched);
    std::fprintf(stderr, "mode %d level %d is played in '%s', not '%s'\n", mode, level, there.c_str(), scene.c_str());
    return 1;
  }

  sc::Log::SetMinimumLevel(sc::LogLevel::Warning);
  sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
  SV::ResetProcessValues();
  SV::_iSelectedMode = game::HuntModeOf(mode);
  SV::CurrentLevelKey(game::HuntModeOf(mode)) = level;
  SV::mi_CurrentLevel = mode == 0 ? level : 2;  // creatures of other modes respond to the alert
  const bool sniper = SV::IsSniperLevel(game::HuntModeOf(mode), level);
  SV::mi_Guntype = game::GunKindOf(sniper ? 1 : 2);
  (sniper ? SV::mi_Selected_Sniper : SV::mi_Selected_Assault) = gun;

  sc::World world;
  world.scenes().Register(game::scenes::kSniperForest, &content::BuildSniperForestScene);
  world.scenes().Register(game::scenes::kSniperSnow, &content::BuildSniperSnowScene);
  world.scenes().Register(game::scenes::kAutumnForest, &content::BuildAutumnForestScene);
  world.scenes().Register(game::scenes::kAssaultForest, &content::BuildAssaultForestScene);
  world.scenes().Register(game::scenes::kAssaultDesert, &content::BuildAssaultDesertScene);
  if (!world.scenes().LoadScene(scene)) return 1;
  world.StepFrames(4, 1.0f / 60.0f);
  game::InGameUIHandler::_instance->OnBtnClick("Btn_Begin");
  world.StepFrames(2, 1.0f / 60.0f);
  game::InGameUIHandler::_isCamRot = true;

  game::LevelInfo* info = game::GameManager::_instance->scr_LevelInfo.get();
  game::CameraController* look = game::CameraController::myScript.get();
  if (info && look && creature < static_cast<int>(info->SniperInfo.mlist_Dinos.size())) {
    const sc::Transform& eye = look->transform();
    const sc::Vector3 target = info->SniperInfo.mlist_Dinos[creature]->transform().position() + sc::Vector3(0, 1.0f, 0);
    const sc::Vector3 local = eye.parent()->InverseTransformDirection(glm::normalize(target - eye.position()));
    look->rotationX = sc::math::kRad2Deg * std::atan2(local.x, local.z);
    look->rotationY = sc::math::kRad2Deg * std::asin(local.y);
  }
  if (game::ZoomSlider* slider = game::ZoomSlider::myScript.get(); slider && zoom > 0.0f) {
    slider->slider()->SetValue(zoom);
    slider->SliderState(true);
    slider->SliderState(false);
  }
  sc::WindowOptions options;
  options.frames = 90;
  options.screenshotPath = argv[4];
  options.frames = 60;
  world.StepFrames(30, 1.0f / 60.0f);
  if (info && creature < static_cast<int>(info->SniperInfo.mlist_Dinos.size()))
    if (sc::Camera* cam = sc::Camera::main()) {
      const auto* d = info->SniperInfo.mlist_Dinos[creature].get();
      std::printf("%s at %.0f m, field of view %.1f\n", d->gameObject().name().c_str(),
                  glm::distance(cam->transform().position(), d->transform().position()), cam->fieldOfView);
    }
  if (const game::InGameUIHandler* hud = game::InGameUIHandler::_instance.get(); hud && hud->Text_TtlTargets)
    std::printf("targets to hunt: %s\n", hud->Text_TtlTargets->text.c_str());
  const int code = sc::RunWindowed(world, options);
  sc::ProfileStore::Close();
  return code;
}
