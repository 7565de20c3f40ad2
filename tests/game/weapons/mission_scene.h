#pragma once
// A small mission for the weapon tests: mission controller, one level, the HUD's labels and the
// main camera. Creatures are added with their hit colliders; the rifle fixtures build on it.
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/store/profile_store.h"
#include "engine/ui/text.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/profile/static_variables.h"
#include "tests/support/headless_world.h"

namespace game::test {

class MissionSceneTest : public sc::test::HeadlessWorldTest {
 protected:
  MissionSceneTest() {
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    StaticVariables::ResetProcessValues();
    StaticVariables::mi_CurrentLevel = 2;  // level 1 keeps creatures still when alerted

    manager = Make("GameManager")->AddComponent<GameManager>();
    level = Make("Level")->AddComponent<LevelInfo>();
    manager->scr_LevelInfo = level;

    sc::GameObject* hudObj = Make("HUD");
    hud = hudObj->AddComponent<InGameUIHandler>();
    label = Make("Text_DisplayName", hudObj)->AddComponent<sc::Text>();
    shotName = Make("Text_ShotName", hudObj)->AddComponent<sc::Text>();
    hud->Text_DisplayName = label;
    hud->Text_ShotName = shotName;

    sc::GameObject* camObj = Make("Main Camera");
    camObj->SetTag("MainCamera");
    mainCamera = camObj->AddComponent<sc::Camera>();
  }
  ~MissionSceneTest() override {
    worldStore_.reset();
    sc::ProfileStore::Close();
  }

  // First frame (starts), then the mission in play.
  void StartPlay() {
    Step();
    manager->m_GameState = GameManager::e_GameState::GamePlay;
  }

  // The creatures' state machine: just the behaviour parameter.
  static sc::ControllerPtr CreatureController() {
    auto c = std::make_shared<sc::AnimatorController>("Creature");
    c->AddInt("AnimCount");
    c->AddState("Idle", sc::ClipBuilder("Idle", 1.0f).Build());
    return c;
  }

  // A creature (with an animator) at `position`, listed in the level unless `listed` is false.
  DinoBehaviourHandler* AddCreature(const std::string& name, sc::Vector3 position, float health, bool listed = true) {
    sc::GameObject* obj = Make(name);
    obj->transform().SetPosition(position);
    obj->AddComponent<sc::Animator>(CreatureController());
    auto* dino = obj->AddComponent<DinoBehaviourHandler>();
    dino->mf_HealthVal = health;
    if (listed) {
      level->SniperInfo.mlist_Dinos.emplace_back(dino);
      level->SniperInfo.mi_LevelTarget = static_cast<int>(level->SniperInfo.mlist_Dinos.size());
    }
    return dino;
  }

  // A box collider under `parent` (a creature or scenery) with a tag and a node name.
  sc::BoxCollider* AddPart(sc::GameObject* parent, const std::string& name, const std::string& tag,
                           sc::Vector3 localPosition = sc::Vector3(0.0f), sc::Vector3 size = sc::Vector3(2.0f)) {
    sc::GameObject* part = Make(name, parent);
    part->SetTag(tag);
    part->transform().SetLocalPosition(localPosition);
    return part->AddComponent<sc::BoxCollider>(size);
  }
  sc::BoxCollider* AddPart(DinoBehaviourHandler* dino, const std::string& name, const std::string& tag,
                           sc::Vector3 localPosition = sc::Vector3(0.0f), sc::Vector3 size = sc::Vector3(2.0f)) {
    return AddPart(&dino->gameObject(), name, tag, localPosition, size);
  }

  // Steps until `done` holds or `seconds` pass; returns whether it held.
  template <class Pred>
  bool StepUntil(Pred done, float seconds) {
    for (float t = 0.0f; t < seconds; t += sc::test::kFrame) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  GameManager* manager = nullptr;
  LevelInfo* level = nullptr;
  InGameUIHandler* hud = nullptr;
  sc::Text* label = nullptr;
  sc::Text* shotName = nullptr;
  sc::Camera* mainCamera = nullptr;
};

}  // namespace game::test
