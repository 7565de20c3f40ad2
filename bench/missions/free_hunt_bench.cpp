// One headless frame of the hardest free hunt: the assault forest with all 20 spawn points on at
// the hard difficulty (T-Rex, spinosaurus, rhino, triceratops, buffalo, brachiosaurus and
// stegosaurus), started through the set-up screen as a player does:
//   BM_FreeHuntFrame/0   before the first shot: the creatures stand and graze
//   BM_FreeHuntFrame/1   after it: the chargers come at the player, the rest run for their goals
// counters: the median and 95th percentile of the world step (ms); the target is a median under
// 0.5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/missions/assault_mission_scene.h"
#include "bench/support/frame_steps.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/profile_store.h"
#include "game/creatures/create_dino.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/mission/free_world_handler.h"
#include "game/mission/free_world_ui_handler.h"
#include "game/mission/game_manager.h"
#include "game/profile/static_variables.h"
#include "game/services/ad_manager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Eight seconds: the nearest charger is still on its way (it strikes from 65 m after about nine).
constexpr int kFrames = 480;

void BM_FreeHuntFrame(benchmark::State& state) {
  using SV = game::StaticVariables;
  const bool alerted = state.range(0) == 1;
  sc::Log::SetMinimumLevel(sc::LogLevel::Error);
  sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
  SV::ResetProcessValues();
  SV::_iSelectedMode = game::HuntMode::FreeWorld;
  SV::mi_Guntype = game::GunKind::Assault;
  SV::mi_Selected_Assault = 1;
  auto world = std::make_unique<sc::World>();
  world->SetHeadless(true);
  // As in the game, the advert manager stands in the persistent scene (the HUD's reward button
  // asks for it every frame).
  world->CreateGameObject("AdManager")->AddComponent<game::AdManager>();
  world->scenes().Register(game::scenes::kAssaultForest, &content::BuildAssaultForestScene);
  world->scenes().LoadScene(game::scenes::kAssaultForest);
  world->StepFrames(4, kFrame);

  // The set-up screen: 20 creatures, hard.
  game::FreeWorldUIHandler* screen = game::FreeWorldUIHandler::_instance.get();
  game::FreeWorldHandler* hunt = game::FreeWorldHandler::_instance.get();
  if (!screen || !hunt) {
    state.SkipWithError("no free hunt in the scene");
    return;
  }
  while (screen->DinoCount() < game::FreeWorldUIHandler::kMaxCount) screen->OnBtnClick("Btn_Next");
  screen->Check_Difficulty(2);
  screen->Btn_Select();
  world->StepFrames(static_cast<int>((game::FreeWorldHandler::kFirstBatchDelay + 0.1f) / kFrame), kFrame);
  // The second ten come after the eighth kill; here they come at once, as the hunt switches them on.
  sc::GameObject* rig = game::GameManager::_instance->mlist_Assaults.front().get();
  for (size_t i = game::FreeWorldHandler::kBatchSize; i < hunt->mlist_Dinos.size(); ++i) {
    game::CreateDino* spawner = hunt->mlist_Dinos[i].get();
    spawner->gameObject().SetActive(true);
    if (game::DinoBehaviourHandler* dino = spawner->scr_Dino.get()) dino->mg_Player = rig;
  }
  world->StepFrames(2, kFrame);
  if (alerted) hunt->Make_Alert();

  bench::TimeFrameSteps(state, *world, kFrames, kFrame);
  state.counters["creatures"] = static_cast<double>(hunt->mlist_InsDinos.size());
  world.reset();
  sc::ProfileStore::Close();
}
BENCHMARK(BM_FreeHuntFrame)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
