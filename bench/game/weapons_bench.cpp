// Shot resolution in a level of 30 creatures, each with body, head, organ and weak-point
// colliders, on a ground plane:
//   BM_SniperShot       one sniper shot: alert, spread ray, classification, immediate resolution
//   BM_AssaultShot      one assault shot: alert, spread ray, the assault table, body hit counted
//   BM_CrosshairProbe   the per-frame cross-hair probe with its label lookup
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/store/profile_store.h"
#include "engine/ui/text.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/profile/static_variables.h"
#include "game/weapons/generic_shooter.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/raycastfire_assault.h"

namespace {

using game::DinoBehaviourHandler;

constexpr int kCreatures = 30;

// One collider of a creature. The offset is relative to the creature, and the benchmarks check
// hits by the tag, not the name.
struct PartSpec {
  const char* name;
  const char* tag;
  sc::Vector3 offset;
  sc::Vector3 size;
};

// A level built by hand, with the references between manager, level, HUD and rifle filled in
// directly. Each benchmark makes its own, so counters and hits start fresh.
class SniperLevel {
 public:
  SniperLevel() {
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    game::StaticVariables::ResetProcessValues();
    // A fixed seed restarts the engine's random sequence for every level, which keeps runs
    // comparable.
    sc::Random::Seed(7);
    world_ = std::make_unique<sc::World>();
    sc::World& w = *world_;

    manager = w.CreateGameObject("GameManager")->AddComponent<game::GameManager>();
    level = w.CreateGameObject("Level")->AddComponent<game::LevelInfo>();
    manager->scr_LevelInfo = level;
    sc::GameObject* hudObj = w.CreateGameObject("HUD");
    auto* hud = hudObj->AddComponent<game::InGameUIHandler>();
    hud->Text_DisplayName = w.CreateGameObject("Text_DisplayName", hudObj)->AddComponent<sc::Text>();

    camera = w.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<sc::Camera>();

    sc::GameObject* gun = w.CreateGameObject("Sniper1");
    rifle = gun->AddComponent<game::genericShooter>();
    sc::GameObject* rayNode = w.CreateGameObject("RayFirer", gun);
    ray = rayNode->AddComponent<game::raycastfire>();
    rifle->rayfirer = rayNode;
    assaultRay = w.CreateGameObject("AssaultRayFirer", gun)->AddComponent<game::RayCastFire_Assault>();

    sc::GameObject* ground = w.CreateGameObject("Ground");
    // The box is 1 high and centred at -2, so its top lies at -1.5, below the creatures'
    // colliders, and a level shot does not meet it.
    ground->transform().SetPosition({0.0f, -2.0f, 100.0f});
    ground->AddComponent<sc::BoxCollider>(sc::Vector3(400.0f, 1.0f, 400.0f));

    // The column picks the tags, so each row of six holds one creature of each pair and column 1
    // is the "Rap" one.
    static const char* kTags[][2] = {{"Rex_Body", "Rex_Head"},   {"Rap_Body", "Rap_Head"},
                                     {"Tric_Body", "Tric_Head"}, {"Anky_Body", "Anky_Head"},
                                     {"Steg_Body", "Steg_Head"}, {"Para_Body", "Para_Head"}};
    auto controller = std::make_shared<sc::AnimatorController>("Creature");
    controller->AddInt("AnimCount");
    controller->AddState("Idle", sc::ClipBuilder("Idle", 1.0f).Build());
    for (int i = 0; i < kCreatures; ++i) {
      // Five rows of six: creature 1 stands at x -15, z 30, and creature 29 at x 25, z 78.
      const int row = i / 6, col = i % 6;
      sc::GameObject* obj = w.CreateGameObject("Dino_" + std::to_string(i));
      obj->transform().SetPosition({-25.0f + 10.0f * col, 0.0f, 30.0f + 12.0f * row});
      obj->AddComponent<sc::Animator>(controller);
      auto* dino = obj->AddComponent<DinoBehaviourHandler>();
      // Neighbouring floats near 1e9 are 64 apart, so subtracting less than 32 leaves the value
      // unchanged and the creature lasts through any number of such hits.
      dino->mf_HealthVal = 1e9f;
      // The brain lies inside the head, and the heart and lungs inside the body, so a ray reaches
      // the outer box first. The weak points span 0.95 to 1.25 sideways and so stick out 0.25
      // beyond the body.
      const PartSpec parts[] = {
          {"Body", kTags[col][0], {0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 4.0f}},
          {"Head", kTags[col][1], {0.0f, 2.0f, 2.5f}, {1.0f, 1.0f, 1.0f}},
          {"Dino_Brain", "Brain", {0.0f, 2.0f, 2.5f}, {0.3f, 0.3f, 0.3f}},
          {"Heart", "Heart", {0.0f, 1.0f, 1.0f}, {0.4f, 0.4f, 0.4f}},
          {"Lungs", "Lungs", {0.0f, 1.2f, 0.5f}, {0.6f, 0.4f, 0.4f}},
          {"WK_Left", "Wk", {-1.1f, 1.0f, 0.0f}, {0.3f, 0.3f, 0.3f}},
          {"WK_Right", "Wk", {1.1f, 1.0f, 0.0f}, {0.3f, 0.3f, 0.3f}},
      };
      for (const PartSpec& p : parts) {
        sc::GameObject* part = w.CreateGameObject(p.name, obj);
        part->SetTag(p.tag);
        part->transform().SetLocalPosition(p.offset);
        part->AddComponent<sc::BoxCollider>(p.size);
      }
      level->SniperInfo.mlist_Dinos.emplace_back(dino);
      // Creature 1 is in the front row with nothing before it. The benchmarks rely on its "Rap"
      // tags and its label.
      if (i == 1) target = dino;
    }
    level->SniperInfo.mi_LevelTarget = kCreatures;
    w.StepFrames(2, 1.0f / 60.0f);
    // Play is set after the two start-up frames, so it replaces whatever state they left.
    manager->m_GameState = game::GameManager::e_GameState::GamePlay;

    // Rifle and camera aim at the body (shot) and head (probe) of the second creature of the front row.
    const sc::Vector3 at = target->transform().position();
    // Rifle and camera share the target's x and are left unrotated. At height 1 the rifle is level
    // with the middle of the body. At 2.2 the camera looks over the body's top at 2.0 and the
    // brain's at 2.15, and meets the head, which reaches 2.5.
    gun->transform().SetPosition({at.x, 1.0f, 0.0f});
    camera->transform().SetPosition({at.x, 2.2f, 0.0f});
  }
  ~SniperLevel() {
    // The world goes first, so the store is still open while its objects are destroyed. Left to
    // the member's own destructor, that would happen after the close.
    world_.reset();
    sc::ProfileStore::Close();
  }

  std::unique_ptr<sc::World> world_;
  // These pointers do not own their objects, which belong to the world and end with it.
  game::GameManager* manager = nullptr;
  game::LevelInfo* level = nullptr;
  sc::GameObject* camera = nullptr;
  game::genericShooter* rifle = nullptr;
  game::raycastfire* ray = nullptr;
  game::RayCastFire_Assault* assaultRay = nullptr;
  DinoBehaviourHandler* target = nullptr;
};

void BM_SniperShot(benchmark::State& state) {
  SniperLevel scene;
  scene.ray->inaccuracy = 0.02f;
  for (auto _ : state) {
    // The world is not stepped between shots, so the loop times the shot alone and the creatures
    // stay where they were placed.
    scene.ray->fire();
    benchmark::DoNotOptimize(scene.ray->hit.collider);
  }
  // Only the last shot is checked, as each one leaves its result in the same hit.
  if (!scene.ray->hit.collider || scene.ray->hit.collider->gameObject().tag() != "Rap_Body")
    state.SkipWithError("the shot did not hit the body");
}
BENCHMARK(BM_SniperShot);

void BM_AssaultShot(benchmark::State& state) {
  SniperLevel scene;
  scene.assaultRay->inaccuracy = 0.02f;
  for (auto _ : state) {
    scene.assaultRay->fire();
    benchmark::DoNotOptimize(scene.assaultRay->hit.collider);
  }
  // The body counter adds to the tag check: it shows that the shots were also scored, not just
  // that the ray landed.
  if (!scene.assaultRay->hit.collider || scene.assaultRay->hit.collider->gameObject().tag() != "Rap_Body" ||
      scene.assaultRay->mi_BodyShots == 0)
    state.SkipWithError("the shot did not hit the body");
}
BENCHMARK(BM_AssaultShot);

void BM_CrosshairProbe(benchmark::State& state) {
  SniperLevel scene;
  for (auto _ : state) {
    // Update is called by hand, so one iteration is one probe without the rest of a frame.
    scene.ray->Update();
    benchmark::DoNotOptimize(scene.ray->Updatehit.collider);
  }
  const game::InGameUIHandler* hud = game::InGameUIHandler::_instance.get();
  // The label proves that the probe got past the hit to the name lookup and wrote to the HUD text
  // wired up in SniperLevel.
  if (!hud || hud->Text_DisplayName->text != "[Raptor]") state.SkipWithError("the probe shows no label");
}
BENCHMARK(BM_CrosshairProbe);

}  // namespace
