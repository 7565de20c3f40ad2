// One headless frame of a mission with N creatures charging the player: each creature turns,
// moves and measures its distance, and the player casts one 1000 m ray per frame whose
// horizontal direction turns 0.01 rad each frame, among 300 static boxes over a 400 m square.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/store/profile_store.h"
#include "game/creatures/dino_behaviour_handler.h"

namespace {

using game::DinoBehaviourHandler;
using sc::Vector3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLevelSize = 400.0f;
constexpr float kRayLength = 1000.0f;
// Creatures start 2000-2500 m out at 10 m/s; they are put back every kResetFrames frames
// (outside the timing), so none ever comes near the player.
constexpr int kResetFrames = 6000;

// The player's probe: one ray per frame along a turning horizontal direction.
class RayProbe : public sc::Component {
 public:
  void Update() override {
    angle += 0.01f;
    const Vector3 dir(std::sin(angle), 0.0f, std::cos(angle));
    sc::RaycastHit hit;
    if (sc::Physics::Raycast(transform().position(), dir, kRayLength, hit)) ++hits;
  }
  float angle = 0.0f;
  int hits = 0;
};

struct ChargeScene {
  explicit ChargeScene(int creatures) {
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    world = std::make_unique<sc::World>();
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-kLevelSize * 0.5f, kLevelSize * 0.5f);
    std::uniform_real_distribution<float> size(1.0f, 8.0f);
    for (int i = 0; i < 300; ++i) {
      sc::GameObject* g = world->CreateGameObject("Prop");
      const float s = size(rng);
      g->transform().SetPosition({pos(rng), 0.5f * s, pos(rng)});
      g->AddComponent<sc::BoxCollider>(Vector3(s, s, s));
    }

    player = world->CreateGameObject("PlayerRig");
    player->transform().SetPosition({0.0f, 1.7f, 0.0f});
    probe = player->AddComponent<RayProbe>();

    auto controller = std::make_shared<sc::AnimatorController>("Dino");
    controller->AddInt("AnimCount");
    controller->AddState("Run", nullptr);
    std::uniform_real_distribution<float> ring(2000.0f, 2500.0f);
    std::uniform_real_distribution<float> bearing(0.0f, 6.2831853f);
    for (int i = 0; i < creatures; ++i) {
      sc::GameObject* g = world->CreateGameObject("Dino" + std::to_string(i));
      const float r = ring(rng), a = bearing(rng);
      start.push_back({r * std::sin(a), 0.0f, r * std::cos(a)});
      g->transform().SetPosition(start.back());
      g->AddComponent<sc::Animator>(controller);
      auto* dino = g->AddComponent<DinoBehaviourHandler>();
      dino->m_DinoBehaviour = DinoBehaviourHandler::e_DinoBihaviour::AttacktoPlayer;
      dino->m_DinoState = DinoBehaviourHandler::e_DinoState::Run;
      dino->mf_HealthVal = 100.0f;
      dino->mf_RunSpeed = 10.0f;
      dino->mf_DistoAttack = 5.0f;
      dino->mg_Player = player;
      dinos.push_back(dino);
    }
    world->Step(kFrame);  // Starts run: every creature charges from here on
  }
  ~ChargeScene() {
    world.reset();
    sc::ProfileStore::Close();
  }

  void Reset() {
    for (size_t i = 0; i < dinos.size(); ++i) dinos[i]->transform().SetPosition(start[i]);
  }

  std::unique_ptr<sc::World> world;
  sc::GameObject* player = nullptr;
  RayProbe* probe = nullptr;
  std::vector<DinoBehaviourHandler*> dinos;
  std::vector<Vector3> start;
};

void BM_CreatureChargeStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ChargeScene scene(n);
  int frames = 0;
  for (auto _ : state) {
    scene.world->Step(kFrame);
    if (++frames == kResetFrames) {
      state.PauseTiming();
      scene.Reset();
      frames = 0;
      state.ResumeTiming();
    }
  }
  int attacking = 0;
  for (auto* d : scene.dinos)
    if (!d->mb_CanMove) ++attacking;
  if (attacking > 0) state.SkipWithError("a creature reached the player");
  state.counters["creatures"] = n;
  benchmark::DoNotOptimize(scene.probe->hits);
}
BENCHMARK(BM_CreatureChargeStep)->Arg(0)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
