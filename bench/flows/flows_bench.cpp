// Whole-game figures, headless: the start-up scene to the first menu frame, a mission scene's
// load, the frame step of each sniper level in play (median, with the bot hunting), the
// simulated seconds per wall second of a whole mission flow, and the peak memory of a run of the
// game itself.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/autoplay_bot.h"
#include "app/autoplay/autoplay_run.h"
#include "content/guns/gun_catalogue.h"
#include "content/scenes/scene_list.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/deployment_settings.h"
#include "engine/store/profile_store.h"
#include "game/frontend/menu_handler.h"
#include "game/frontend/mission_scene_table.h"
#include "game/mission/game_manager.h"
#include "game/profile/static_variables.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using game::StaticVariables;
constexpr float kDt = autoplay::kFrameTime;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A fresh game: in-memory profile, every scene registered, nothing loaded yet.
struct Game {
  Game() {
    sc::Log::SetMinimumLevel(sc::LogLevel::Error);
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    StaticVariables::ResetProcessValues();
    sc::Random::Seed(1);
    // No promotion list: the start-up would wait for the network.
    sc::DeploymentSettings settings = sc::DeploymentSettings::Get();
    settings.promotionListUrl.clear();
    sc::DeploymentSettings::Set(settings);
    world = std::make_unique<sc::World>();
    world->SetHeadless(true);
    content::RegisterScenes(world->scenes());
  }
  ~Game() {
    world.reset();
    sc::ProfileStore::Close();
  }
  std::unique_ptr<sc::World> world;
};

// `fresh`: the bot starts the mission on a fresh profile with the coins for the recommended rifle.
autoplay::BotOptions OptionsFor(const autoplay::Mission& m, bool fresh) {
  autoplay::BotOptions o;
  o.plan.missions = {m};
  o.plan.sweep = fresh;
  for (const content::GunSpec& gun : content::DefaultGunCatalogue().snipers) o.sniperPrices.push_back(gun.price);
  return o;
}

// The profile a player has when launching `m` with the rifle the armoury recommends.
void ProfileFor(const autoplay::Mission& m) {
  StaticVariables::_iSelectedMode = game::HuntModeOf(m.mode);
  StaticVariables::CurrentLevelKey(game::HuntModeOf(m.mode)) = m.level;
  StaticVariables::UnlockedLevelsKey(game::HuntModeOf(m.mode)) = m.level;
  StaticVariables::mi_Guntype = game::GunKindOf(1);
  const int gun = autoplay::RecommendedSniper(m);
  std::string owned = StaticVariables::strUnlockedSnipers;
  StaticVariables::strUnlockedSnipers = StaticVariables::WithGunOwned(owned, gun);
  StaticVariables::mi_Selected_Sniper = gun;
}

// The game itself, headless, the bot playing one mission: peak resident memory of that process.
// Registered first: the child's high-water mark starts from this process's size at the spawn.
void BM_PeakMemoryOfAHeadlessMission(benchmark::State& state) {
  const std::string level = std::to_string(state.range(0)) + ":" + std::to_string(state.range(1));
  for (auto _ : state) {
    std::vector<std::string> args = {SCOPECLAW_EXE, "--headless", "--autoplay", level, "--seed", "1"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto t0 = Clock::now();
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start the game");
      return;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["exit"] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
}
// One level of each mission scene: 1_Sniper_Forest, 2_Sniper_Snow, 5_AS_Forest.
BENCHMARK(BM_PeakMemoryOfAHeadlessMission)
    ->Args({0, 1})
    ->Args({0, 4})
    ->Args({0, 5})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_StartUpToFirstMenuFrame(benchmark::State& state) {
  for (auto _ : state) {
    Game g;
    const auto t0 = Clock::now();
    g.world->scenes().LoadScene(0);
    int frames = 0;
    while (!(g.world->activeScene().name() == "0_Menu" && game::MenuHandler::_instance) && frames < 6000) {
      g.world->Step(kDt);
      ++frames;
    }
    g.world->Step(kDt);  // the menu's first frame
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    state.counters["frames"] = frames + 1;
  }
}
BENCHMARK(BM_StartUpToFirstMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The first load of a scene builds what later loads find cached (sprites, creature blueprints,
// sounds, scope pictures): `first_ms` is that load, `again_ms` the mean of the others.
void BM_MissionSceneLoad(benchmark::State& state) {
  const autoplay::Mission m{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  const std::string scene(game::MissionSceneFor(game::HuntModeOf(m.mode), m.level));
  std::vector<double> loads;
  for (auto _ : state) {
    Game g;
    ProfileFor(m);
    const auto t0 = Clock::now();
    g.world->scenes().LoadScene(scene);
    g.world->Step(kDt);  // built at the end of this frame
    g.world->Step(kDt);  // its first frame
    const auto took = Clock::now() - t0;
    state.SetIterationTime(std::chrono::duration<double>(took).count());
    loads.push_back(Ms(took));
  }
  state.SetLabel(scene);
  if (loads.empty()) return;
  state.counters["first_ms"] = loads.front();
  double again = 0.0;
  for (size_t i = 1; i < loads.size(); ++i) again += loads[i];
  if (loads.size() > 1) state.counters["again_ms"] = again / static_cast<double>(loads.size() - 1);
}
BENCHMARK(BM_MissionSceneLoad)->Args({0, 1})->Args({0, 4})->Args({0, 5})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Frames of a sniper level in play, the bot hunting; the median world step is reported.
// The argument is the index into every sniper level (the tables are not ready while benchmarks
// are registered).
void BM_SniperLevelFrame(benchmark::State& state) {
  const std::vector<autoplay::Mission> all = autoplay::AllSniperMissions();
  const autoplay::Mission m = all.at(static_cast<size_t>(state.range(0)));
  state.SetLabel(std::to_string(m.mode) + ":" + std::to_string(m.level));
  Game g;
  ProfileFor(m);
  g.world->scenes().LoadScene(std::string(game::MissionSceneFor(game::HuntModeOf(m.mode), m.level)));
  std::ostringstream out;
  autoplay::AutoplayBot bot(*g.world, OptionsFor(m, false), out);
  std::vector<double> steps, ticks;
  for (auto _ : state) {
    // Frames in play only (objective, result and menu frames are not counted), up to a minute.
    for (int frame = 0; frame < 6 * 3600 && steps.size() < 3600 && !bot.finished(); ++frame) {
      const auto t0 = Clock::now();
      bot.Tick();
      const auto t1 = Clock::now();
      g.world->Step(kDt);
      const auto t2 = Clock::now();
      const game::GameManager* gm = game::GameManager::_instance.get();
      if (!gm || gm->m_GameState != game::GameManager::e_GameState::GamePlay) continue;
      steps.push_back(Ms(t2 - t1));
      ticks.push_back(Ms(t1 - t0));
    }
  }
  std::sort(steps.begin(), steps.end());
  std::sort(ticks.begin(), ticks.end());
  state.counters["median_ms"] = steps.empty() ? 0.0 : steps[steps.size() / 2];
  state.counters["p95_ms"] = steps.empty() ? 0.0 : steps[steps.size() * 95 / 100];
  state.counters["bot_median_ms"] = ticks.empty() ? 0.0 : ticks[ticks.size() / 2];
  state.counters["frames"] = static_cast<double>(steps.size());
}

BENCHMARK(BM_SniperLevelFrame)->DenseRange(0, 40)->Iterations(1)->Unit(benchmark::kMillisecond);

// Whole flows from the start-up scene back to the menu, the bot at the controls: simulated
// seconds per wall second. Argument 0: Dino level 1 alone; 1: every sniper level (the sweep).
void BM_SimulatedSecondsPerWallSecond(benchmark::State& state) {
  for (auto _ : state) {
    Game g;
    g.world->scenes().LoadScene(0);
    std::ostringstream out;
    autoplay::BotOptions options = OptionsFor({0, 1}, true);
    if (state.range(0) == 1) options.plan.missions = autoplay::AllSniperMissions();
    autoplay::AutoplayBot bot(*g.world, options, out);
    const auto t0 = Clock::now();
    long long frames = 0;
    while (!bot.finished() && frames < autoplay::FrameCap(options)) {
      bot.Tick();
      g.world->Step(kDt);
      ++frames;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(wall);
    state.counters["sim_s_per_wall_s"] = static_cast<double>(frames) * kDt / wall;
    state.counters["sim_s"] = static_cast<double>(frames) * kDt;
    int complete = 0;
    for (const autoplay::MissionResult& r : bot.results()) complete += r.complete ? 1 : 0;
    state.counters["complete"] = complete;
  }
}
BENCHMARK(BM_SimulatedSecondsPerWallSecond)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
