#pragma once
// A small sniper mission for the weapon tests: mission controller in play, one level, the HUD's
// labels, the main camera, the zoom slider, the chase camera and a sniper rifle rig whose ray
// node and camera look down +Z from the origin. Creatures are added with their hit colliders.
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"
#include "engine/core/prefab.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/profile_store.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/profile/static_variables.h"
#include "game/weapons/bullet_control.h"
#include "game/weapons/camera_smooth_follow.h"
#include "game/weapons/generic_shooter.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/zoom_slider.h"
#include "tests/support/headless_world.h"

namespace game::test {

class SniperSceneTest : public sc::test::HeadlessWorldTest {
 protected:
  static constexpr float kFireClipLength = 0.3f;
  static constexpr float kReloadClipLength = 2.0f;

  SniperSceneTest() {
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

    sc::GameObject* zoomObj = Make("ZoomSlider");
    slider = Make("Slider", zoomObj)->AddComponent<sc::Slider>();
    slider->maxValue = 5.0f;
    zoom = zoomObj->AddComponent<ZoomSlider>();
    zoom->MySlider = &slider->gameObject();

    sc::GameObject* chaseObj = Make("ChaseCamera");
    chaseObj->AddComponent<sc::Camera>()->SetEnabled(false);
    chase = chaseObj->AddComponent<CameraSmoothFollow>();

    BuildRifle();
  }
  ~SniperSceneTest() override {
    worldStore_.reset();
    sc::ProfileStore::Close();
  }

  void BuildRifle() {
    sc::GameObject* rig = Make("SniperRig");
    sc::GameObject* gun = Make("Sniper1", rig);
    auto* clips = gun->AddComponent<sc::Animation>();
    rifle = gun->AddComponent<genericShooter>();
    rifle->fireAnim = sc::ClipBuilder("Fire", kFireClipLength).Build();
    rifle->readyAnim = sc::ClipBuilder("Ready", 0.5f).Build();
    rifle->reloadAnim = sc::ClipBuilder("Reload", kReloadClipLength).Build();
    clips->AddClip(rifle->fireAnim);
    clips->AddClip(rifle->readyAnim);
    clips->AddClip(rifle->reloadAnim);
    rifle->DelayForShoot = 0.5f;
    rifle->inaccuracy = 0.0f;  // straight shots
    rifle->speed = 10.0f;
    rifle->ZoomMiltiplier = 5.0f;

    scope = Make("Scope");
    scope->SetActive(false);
    rifle->Scope = scope;
    sc::GameObject* mesh = Make("GunMesh", gun);
    gunMesh = mesh->AddComponent<sc::MeshRenderer>();
    rifle->GunMesh.emplace_back(mesh);

    sc::GameObject* rayNode = Make("RayFirer", gun);
    ray = rayNode->AddComponent<raycastfire>();
    rifle->rayfirer = rayNode;

    sc::GameObject* muzzlePoint = Make("BulletPosition", gun);
    muzzlePoint->transform().SetLocalPosition({0.0f, 0.0f, 0.5f});
    rifle->BulletPosition = muzzlePoint;
    rifle->CameraPosition.emplace_back(Make("CameraPosition", gun));
    rifle->CameraPosition[0]->transform().SetLocalPosition({-1.0f, 0.5f, 0.0f});
    rifle->Bullet = sc::Prefab("Bullet", [] {
      sc::GameObject* b = sc::GameObject::Create("Bullet");
      b->AddComponent<BulletControl>();
      return b;
    });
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

  // Every shot fired through the button so far (the magazine started full).
  int ShotsFired(int startRounds = 20) const { return startRounds - rifle->currentammo; }

  GameManager* manager = nullptr;
  LevelInfo* level = nullptr;
  InGameUIHandler* hud = nullptr;
  sc::Text* label = nullptr;
  sc::Text* shotName = nullptr;
  sc::Camera* mainCamera = nullptr;
  sc::Slider* slider = nullptr;
  ZoomSlider* zoom = nullptr;
  CameraSmoothFollow* chase = nullptr;
  genericShooter* rifle = nullptr;
  raycastfire* ray = nullptr;
  sc::GameObject* scope = nullptr;
  sc::MeshRenderer* gunMesh = nullptr;
};

}  // namespace game::test
