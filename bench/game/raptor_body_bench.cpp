// One headless frame of a sniper mission scene (the forest) with 20 raptors walking toward far
// goals over its terrain, their behaviour moving them:
//   BM_RaptorHuntFrame/0   body controllers off (GroundFollow keeps them on the terrain throughout)
//   BM_RaptorHuntFrame/1   rap_cs on each, AI set: states, bends, ground ray and slope, skins
//   BM_RaptorHuntFrame/2   the same with the raptors' rigid bodies off: the controllers' own share
//                          (their bodies have no collider: the step looks for no contacts)
// counters: the median and 95th percentile of the world step (ms) over 1200 frames.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/missions/hunted_creature.h"
#include "content/missions/sniper_mission_scene.h"
#include "bench/support/frame_steps.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/terrain_collider.h"
#include "engine/store/profile_store.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/profile/static_variables.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRaptors = 20;
constexpr int kFrames = 1200;

sc::TerrainCollider* FindTerrain(sc::World& world) {
  for (const auto& go : world.objects())
    if (auto* t = go->GetComponent<sc::TerrainCollider>()) return t;
  return nullptr;
}

void BM_RaptorHuntFrame(benchmark::State& state) {
  const bool bodies = state.range(0) >= 1, rigid = state.range(0) == 1;
  sc::Log::SetMinimumLevel(sc::LogLevel::Error);
  sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
  game::StaticVariables::ResetProcessValues();
  auto world = std::make_unique<sc::World>();
  world->SetHeadless(true);
  world->scenes().Register(game::scenes::kSniperForest, &content::BuildSniperForestScene);
  world->scenes().LoadScene(game::scenes::kSniperForest);
  world->Step(kFrame);
  world->Step(kFrame);

  sc::TerrainCollider* ground = FindTerrain(*world);
  content::CreatureSpec raptor;
  raptor.species = "Raptor";
  raptor.walkSpeed = 3.0f;
  raptor.state = content::StartState::Walk;
  std::vector<sc::GameObject*> goals;
  for (int i = 0; i < kRaptors; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / kRaptors;
    const sc::Vector3 from(40.0f * std::sin(a), 0.0f, 40.0f * std::cos(a));
    sc::GameObject* goal = world->CreateGameObject("Goal");
    goal->transform().SetPosition(from * 50.0f);
    content::CreaturePlacement at;
    at.position = from + sc::Vector3(0.0f, ground ? ground->SampleHeight(from) : 0.0f, 0.0f);
    at.yaw = a * 57.29578f;
    at.target = goal;
    at.ground = ground;
    game::DinoBehaviourHandler* dino = content::BuildHuntedCreature(raptor, at, nullptr);
    content::SetBodyControl(&dino->gameObject(), bodies);
    if (bodies && !rigid) dino->GetComponent<sc::Rigidbody>()->SetEnabled(false);
  }
  world->Step(kFrame);

  bench::TimeFrameSteps(state, *world, kFrames, kFrame);
  state.counters["raptors"] = kRaptors;
  world.reset();
  sc::ProfileStore::Close();
}
BENCHMARK(BM_RaptorHuntFrame)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
