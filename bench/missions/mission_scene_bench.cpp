// Building a sniper mission scene headless, from the load request to the switched-on scene:
//   BM_BuildMissionScene/<scene>   the whole build in one frame (a synchronous load)
//   counters: the first load of the process (ms), the frames of an asynchronous load, and the longest single stage of an asynchronous load (ms), which is the
//   longest frame the loading bar stands still for
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "content/missions/sniper_mission_scene.h"
#include "engine/core/world.h"
#include "engine/store/profile_store.h"
#include "game/profile/static_variables.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const char* const kScenes[] = {game::scenes::kSniperForest, game::scenes::kSniperSnow, game::scenes::kAutumnForest};

void Register(sc::World& world) {
  world.scenes().Register(game::scenes::kSniperForest, &content::BuildSniperForestScene);
  world.scenes().Register(game::scenes::kSniperSnow, &content::BuildSniperSnowScene);
  world.scenes().Register(game::scenes::kAutumnForest, &content::BuildAutumnForestScene);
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
BENCHMARK(BM_BuildMissionScene)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
