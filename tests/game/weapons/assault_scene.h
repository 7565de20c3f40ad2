#pragma once
// A small assault mission for the weapon tests: the mission of mission_scene.h with the HUD's
// round counter and an assault rig in the shape the scenes build (rig → body → look camera →
// ray node and rifle), the rifle's "AnimCount" state machine, and the wave walk. The ray node
// looks down +Z from the origin.
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/weapons/assault_movement.h"
#include "game/weapons/camera_controlles_assaults.h"
#include "game/weapons/generic_shooter_assault.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/raycastfire_assault.h"
#include "tests/game/weapons/mission_scene.h"

namespace game::test {

class AssaultSceneTest : public MissionSceneTest {
 protected:
  AssaultSceneTest() {
    counter = Make("Text_BulletCount", &hud->gameObject())->AddComponent<sc::Text>();
    hud->Text_BulletCount = counter;
    level->m_PlayerType = LevelInfo::e_PlayerType::Assault;

    rig = Make("AssaultRig_1");
    sc::GameObject* bodyObj = Make("Player", rig);
    body = bodyObj->AddComponent<playercontroller>();
    lookObj = Make("LookCamera", bodyObj);
    look = lookObj->AddComponent<CameraControllesAssaults>();
    body->mycamera = lookObj;

    sc::GameObject* rayNode = Make("RayFirer", lookObj);
    ray = rayNode->AddComponent<RayCastFire_Assault>();

    sc::GameObject* gun = Make("Assault_1", lookObj);
    gun->AddComponent<sc::Animator>(RifleController());
    rifle = gun->AddComponent<GenericShooter_Assault>();
    rifle->rayfirer = rayNode;
    rifle->player = bodyObj;
    rifle->spreadNormal = rifle->spreadAim = rifle->inaccuracy = 0.0f;  // straight shots
    rifle->speed = 10.0f;
    sc::GameObject* mesh = Make("GunMesh", gun);
    gunMesh = mesh->AddComponent<sc::MeshRenderer>();
    rifle->GunMesh.emplace_back(mesh);
    crosshair = Make("Crosshair");
    crosshair->SetActive(false);
    rifle->PointerOnScreen = crosshair;
    clipShell = Make("Magazine", gun);
    rifle->clipShell = clipShell;
    manager->mg_AssaultGuns = {gun};
    StaticVariables::mi_Selected_Assault = 1;

    walk = Make("AssaultMovement")->AddComponent<AssaultMovement>();
    walk->mg_CurrentPlayer = rig;
  }

  // The rifle model's state machine: the "AnimCount" parameter only.
  static sc::ControllerPtr RifleController() {
    auto c = std::make_shared<sc::AnimatorController>("AssaultRifle");
    c->AddInt("AnimCount");
    c->AddState("Idle", sc::ClipBuilder("Idle", 1.0f).Build());
    return c;
  }

  // A wave position `distance` ahead along +Z, facing `yaw`.
  sc::GameObject* WavePosition(float distance, float yaw = 0.0f) {
    sc::GameObject* pos = Make("WavePos");
    pos->transform().SetPosition({0.0f, 0.0f, distance});
    pos->transform().SetRotation(sc::math::Euler(0.0f, yaw, 0.0f));
    return pos;
  }

  sc::Text* counter = nullptr;
  sc::GameObject* rig = nullptr;
  playercontroller* body = nullptr;
  sc::GameObject* lookObj = nullptr;
  CameraControllesAssaults* look = nullptr;
  RayCastFire_Assault* ray = nullptr;
  GenericShooter_Assault* rifle = nullptr;
  sc::MeshRenderer* gunMesh = nullptr;
  sc::GameObject* crosshair = nullptr;
  sc::GameObject* clipShell = nullptr;
  AssaultMovement* walk = nullptr;
};

}  // namespace game::test
