// A crowded sniper mission frame in an offscreen 1280 × 720 window (Deer level 29: six animals
// 165–210 m out), with the creatures' levels of detail chosen by screen height and with every
// creature held on its full body, to weigh what the levels save:
//   BM_CrowdedMissionFrame/<lod>/<scope>   lod 1 chosen, 0 full bodies; scope 0 the bare eye,
//                                          1 the scope zoomed on the first animal
//   counters: triangles (the whole frame), creature_triangles (the bodies drawn), draw_calls
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <string>

#include "content/missions/sniper_mission_scene.h"
#include "engine/core/world.h"
#include "engine/render/game_window.h"
#include "engine/render/lod_group.h"
#include "engine/render/render_system.h"
#include "engine/store/profile_store.h"
#include "engine/ui/slider.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/profile/static_variables.h"
#include "game/weapons/camera_controller.h"
#include "game/weapons/zoom_slider.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMode = 1, kLevel = 29;  // Deer level 29, played in the forest

// Begins the mission as the Begin button does and, with `scope`, turns the look camera to the
// first animal and zooms in.
void BeginMission(sc::World& world, bool scope) {
  using SV = game::StaticVariables;
  SV::ResetProcessValues();
  SV::_iSelectedMode = game::HuntModeOf(kMode);
  SV::CurrentLevelKey(game::HuntModeOf(kMode)) = kLevel;
  SV::mi_CurrentLevel = kLevel;
  SV::mi_Guntype = game::GunKindOf(1);
  SV::mi_Selected_Sniper = 1;
  world.scenes().Register(game::scenes::kSniperForest, &content::BuildSniperForestScene);
  world.scenes().LoadScene(game::scenes::kSniperForest);
  world.StepFrames(4, kFrame);
  game::InGameUIHandler::_instance->OnBtnClick("Btn_Begin");
  world.StepFrames(2, kFrame);
  if (!scope) return;
  game::InGameUIHandler::_isCamRot = true;
  game::LevelInfo* info = game::GameManager::_instance->scr_LevelInfo.get();
  game::CameraController* look = game::CameraController::myScript.get();
  if (info && look && !info->SniperInfo.mlist_Dinos.empty()) {
    const sc::Transform& eye = look->transform();
    const sc::Vector3 target = info->SniperInfo.mlist_Dinos[0]->transform().position() + sc::Vector3(0, 1.0f, 0);
    const sc::Vector3 local = eye.parent()->InverseTransformDirection(glm::normalize(target - eye.position()));
    look->rotationX = sc::math::kRad2Deg * std::atan2(local.x, local.z);
    look->rotationY = sc::math::kRad2Deg * std::asin(local.y);
  }
  if (game::ZoomSlider* slider = game::ZoomSlider::myScript.get()) {
    slider->slider()->SetValue(3.0f);
    slider->SliderState(true);
    slider->SliderState(false);
  }
}

void BM_CrowdedMissionFrame(benchmark::State& state) {
  const bool chosen = state.range(0) != 0;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
  {
    sc::World world;
    BeginMission(world, state.range(1) != 0);
    sc::GameWindow window;
    sc::WindowOptions options;
    options.frames = 0;  // no vsync wait
    std::string error;
    if (!window.Open(options, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    world.SetHeadless(false);
    sc::RenderSystem& render = world.Service<sc::RenderSystem>();
    if (!render.InitializeGraphics(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    const auto groups = world.FindObjectsOfType<sc::LODGroup>();
    for (sc::LODGroup* g : groups) g->ForceLOD(chosen ? sc::LODGroup::kAutomatic : 0);
    for (int i = 0; i < 60; ++i) {  // the zoom settles
      window.PumpEvents(world.input());
      world.Step(kFrame);
      window.Present();
    }
    for (auto _ : state) {
      window.PumpEvents(world.input());
      world.Step(kFrame);
      window.Finish();
      window.Present();
    }
    int bodies = 0;
    for (const sc::LODGroup* g : groups) bodies += g->visibleTriangleCount();
    state.counters["triangles"] = render.stats().triangles;
    state.counters["creature_triangles"] = bodies;
    state.counters["creatures"] = static_cast<double>(groups.size());
    state.counters["draw_calls"] = render.stats().drawCalls;
    state.SetLabel(chosen ? "levels chosen" : "full bodies");
    render.ShutdownGraphics();
    world.SetHeadless(true);
  }
  sc::ProfileStore::Close();
}
BENCHMARK(BM_CrowdedMissionFrame)
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
