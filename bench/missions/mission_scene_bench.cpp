// Building a mission scene headless, from the load request to the switched-on scene:
//   BM_BuildMissionScene/<scene>   the whole build in one frame (a synchronous load)
//   counters: the first load of the process (ms), the frames of an asynchronous load, and the longest single stage of an asynchronous load (ms), which is the
//   longest frame the loading bar stands still for
// and a frame of play:
//   BM_AssaultWaveFrame            one frame step while the most crowded assault wave charges
//   counters: the median step (ms; target under 0.5) and the wave's creature count
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include <vector>

#include "content/missions/assault_mission_scene.h"
#include "content/missions/level_catalogue.h"
#include "content/missions/level_object_builder.h"
#include "content/missions/sniper_mission_scene.h"
#include "engine/core/world.h"
#include "engine/store/profile_store.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/profile/static_variables.h"
#include "game/weapons/assault_movement.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const char* const kScenes[] = {game::scenes::kSniperForest, game::scenes::kSniperSnow, game::scenes::kAutumnForest,
                               game::scenes::kAssaultForest, game::scenes::kAssaultDesert};

void Register(sc::World& world) {
  world.scenes().Register(game::scenes::kSniperForest, &content::BuildSniperForestScene);
  world.scenes().Register(game::scenes::kSniperSnow, &content::BuildSniperSnowScene);
  world.scenes().Register(game::scenes::kAutumnForest, &content::BuildAutumnForestScene);
  world.scenes().Register(game::scenes::kAssaultForest, &content::BuildAssaultForestScene);
  world.scenes().Register(game::scenes::kAssaultDesert, &content::BuildAssaultDesertScene);
}

void BM_BuildMissionScene(benchmark::State& state) {
  sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
  game::StaticVariables::ResetProcessValues();
  const char* scene = kScenes[state.range(0)];
  state.SetLabel(scene);
  double firstMs = 0.0;
  {
    // Species blueprints, rifle pictures and level files are made once per process: the first
    // load is reported apart (cold for the first scene of the run only).
    const auto t0 = std::chrono::steady_clock::now();
    sc::World warm;
    Register(warm);
    warm.scenes().LoadScene(scene);
    warm.Step(kFrame);
    firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  for (auto _ : state) {
    auto world = std::make_unique<sc::World>();
    Register(*world);
    world->scenes().LoadScene(scene);
    world->Step(kFrame);
    benchmark::DoNotOptimize(world->objects().size());
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }

  // One asynchronous load, stage by stage.
  sc::World world;
  Register(world);
  auto op = world.scenes().LoadSceneAsync(scene);
  double longest = 0.0;
  int frames = 0;
  while (!op->isDone()) {
    const auto t0 = std::chrono::steady_clock::now();
    world.Step(kFrame);
    longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    ++frames;
  }
  static const double processFirstMs = firstMs;  // the very first load of the run, whichever scene
  state.counters["first_load_ms"] = firstMs;
  state.counters["process_first_load_ms"] = processFirstMs;
  state.counters["load_frames"] = frames;
  state.counters["longest_frame_ms"] = longest;
  state.counters["objects"] = static_cast<double>(world.objects().size());
  sc::ProfileStore::Close();
}
BENCHMARK(BM_BuildMissionScene)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The assault level and wave (0-based) with the most creatures.
std::pair<const content::LevelSpec*, size_t> MostCrowdedWave() {
  const content::LevelSpec* best = nullptr;
  size_t wave = 0, most = 0;
  for (const content::LevelSpec& l : content::LevelCatalogue::Default().levels())
    for (size_t w = 0; w < l.waves.size(); ++w)
      if (l.waves[w].creatures.size() > most) {
        best = &l;
        wave = w;
        most = l.waves[w].creatures.size();
      }
  return {best, wave};
}

void BM_AssaultWaveFrame(benchmark::State& state) {
  using SV = game::StaticVariables;
  sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
  SV::ResetProcessValues();
  const auto [level, wave] = MostCrowdedWave();
  if (!level) {
    state.SkipWithError("no assault level");
    return;
  }
  state.SetLabel(content::LevelObjectName(level->mode, level->level));
  SV::_iSelectedMode = level->mode;
  SV::CurrentLevelKey(level->mode) = level->level;
  SV::mi_Guntype = game::GunKindOf(2);
  SV::mi_Selected_Assault = 1;
  {
    sc::World world;
    Register(world);
    world.scenes().LoadScene(level->scene);
    for (int i = 0; i < 4; ++i) world.Step(kFrame);
    game::InGameUIHandler::_instance->OnBtnClick("Btn_Begin");
    world.Step(kFrame);
    // The earlier waves fall at once; the player stands at the wave's position.
    game::LevelInfo* info = game::GameManager::_instance->scr_LevelInfo.get();
    for (size_t w = 0; w < wave; ++w) {
      for (game::DinoBehaviourHandler* d : info->AssaultInfo.m_Waves[w].mg_DinoObj->GetComponentsInChildren<game::DinoBehaviourHandler>(true))
        d->Apply_Damage(1000.0f, game::DinoBehaviourHandler::kShotPlain);
      world.Step(kFrame);
    }
    if (auto* walk = game::AssaultMovement::_instance.get()) walk->mb_Reached = true;
    world.Step(kFrame);
    std::vector<double> steps;
    for (auto _ : state) {
      const auto t0 = std::chrono::steady_clock::now();
      world.Step(kFrame);
      steps.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() / 2), steps.end());
    state.counters["median_step_ms"] = steps[steps.size() / 2];
    state.counters["creatures"] = static_cast<double>(level->waves[wave].creatures.size());
  }
  sc::ProfileStore::Close();
}
// 8 s of the charge: the wave is still coming at the end.
BENCHMARK(BM_AssaultWaveFrame)->Iterations(480)->Unit(benchmark::kMicrosecond);

}  // namespace
