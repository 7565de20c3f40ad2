// The interface's share of a frame on the game's real screens in an offscreen 1280 × 720 window:
// the main menu, the mode page, a level list, the armoury, a sniper mission with its HUD and an
// assault mission. Each iteration is one RenderSystem::Render (collecting the interface, building
// its vertex stream and issuing the draws: the CPU side), the GPU's work finished untimed.
//   BM_ScreenRenderCall/<screen>/<cameras>   cameras 0: switched off, the interface pass alone;
//                                            1: the whole frame
//   counters: draw_calls, triangles (cameras), ui_triangles, ui_quads, ui_glyphs
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <string_view>

#include "content/menu/menu_scene.h"
#include "content/scenes/scene_list.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/platform/deployment_settings.h"
#include "engine/render/camera.h"
#include "engine/render/game_window.h"
#include "engine/render/render_system.h"
#include "engine/store/profile_store.h"
#include "engine/ui/ui_pointer_driver.h"
#include "game/frontend/mission_scene_table.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/profile/static_variables.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using SV = game::StaticVariables;

enum Screen { kMainMenu, kModePage, kLevelList, kArmoury, kSniperMission, kAssaultMission };
constexpr const char* kScreenNames[] = {"main menu", "mode page", "level list", "armoury", "sniper mission",
                                        "assault mission"};

void StepSeconds(sc::World& world, float seconds) { world.StepFrames(static_cast<int>(seconds / kFrame), kFrame); }

bool TapMenu(sc::World& world, std::string_view name) {
  if (!sc::UiTestInput::TapButton(world, sc::GameObject::Find("MenuCanvas"), name)) {
    sc::Log::Error("bench: {} cannot be tapped", name);
    return false;
  }
  world.StepFrames(2, kFrame);
  StepSeconds(world, 1.5f);
  return true;
}

// Headless, up to the screen: the menu pages through their buttons, a mission begun as its
// Begin button does. False when a step of the way is missing.
bool GoTo(sc::World& world, Screen screen) {
  if (screen == kSniperMission || screen == kAssaultMission) {
    const game::HuntMode mode = game::HuntModeOf(0);
    int level = 1;
    while (level < 30 && SV::IsSniperLevel(mode, level) != (screen == kSniperMission)) ++level;
    SV::_iSelectedMode = mode;
    SV::CurrentLevelKey(mode) = level;
    SV::mi_CurrentLevel = level;
    SV::mi_Guntype = game::GunKindOf(screen == kSniperMission ? 1 : 2);
    if (!world.scenes().LoadScene(std::string(game::MissionSceneFor(mode, level)))) return false;
    world.StepFrames(4, kFrame);
    if (!game::InGameUIHandler::_instance) return false;
    game::InGameUIHandler::_instance->OnBtnClick("Btn_Begin");
    StepSeconds(world, 2.0f);
    return true;
  }
  world.scenes().LoadScene(0);  // the start-up scene moves on to the menu
  for (int i = 0; i < 600 && world.activeScene().name() != game::scenes::kMenu; ++i) world.Step(kFrame);
  StepSeconds(world, 1.5f);
  if (screen >= kModePage && !TapMenu(world, "Btn_Play")) return false;
  if (screen >= kLevelList && !TapMenu(world, content::kModeButtons[0])) return false;
  if (screen >= kArmoury && !TapMenu(world, "Btn_Level_1")) return false;
  return true;
}

void BM_ScreenRenderCall(benchmark::State& state) {
  const auto screen = static_cast<Screen>(state.range(0));
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  sc::Log::SetMinimumLevel(sc::LogLevel::Error);
  sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
  SV::ResetProcessValues();
  sc::Random::Seed(1);
  sc::DeploymentSettings settings = sc::DeploymentSettings::Get();
  settings.promotionListUrl.clear();
  sc::DeploymentSettings::Set(settings);
  {
    auto world = std::make_unique<sc::World>();
    content::RegisterScenes(world->scenes());
    if (!GoTo(*world, screen)) {
      state.SkipWithError("the screen cannot be reached");
      return;
    }
    sc::GameWindow window;
    sc::WindowOptions options;
    options.frames = 0;  // no vsync wait
    std::string error;
    if (!window.Open(options, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    world->SetHeadless(false);
    sc::RenderSystem& render = world->Service<sc::RenderSystem>();
    if (!render.InitializeGraphics(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    for (int i = 0; i < 10; ++i) {
      world->Step(kFrame);
      window.Present();
    }
    if (state.range(1) == 0)
      for (sc::Camera* cam : sc::Camera::allCameras()) cam->SetEnabled(false);
    for (auto _ : state) {
      render.Render();
      state.PauseTiming();
      window.Finish();
      window.Present();
      state.ResumeTiming();
    }
    state.counters["draw_calls"] = render.stats().drawCalls;
    state.counters["triangles"] = render.stats().triangles;
    state.counters["ui_triangles"] = render.stats().uiTriangles;
    state.counters["ui_quads"] = render.stats().uiQuads;
    state.counters["ui_glyphs"] = render.stats().uiGlyphs;
    state.SetLabel(kScreenNames[screen]);
    render.ShutdownGraphics();
    world->SetHeadless(true);
  }
  sc::ProfileStore::Close();
}
BENCHMARK(BM_ScreenRenderCall)
    ->ArgsProduct({benchmark::CreateDenseRange(kMainMenu, kAssaultMission, 1), {1, 0}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
