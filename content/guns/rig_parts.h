#pragma once
// The parts every player rig shares (sniper_rig.h, assault_rig.h): the body with its capsule and
// playercontroller, the look camera object at eye height, the view shake space with the main and
// weapon cameras, the ray node with its view shake cues, the weapon root with the arms' animator
// and its breath node, and the rifle model's muzzle and shell mounts.
#include <cstdint>
#include <string>

#include "content/guns/view_shake_cues.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace sc {
class Camera;
}

namespace game {
class CamShakeEffect;
class playercontroller;
}  // namespace game

namespace content {

struct RifleGeometry;

// How far the world cameras of the rigs (and the bullet chase camera) see, metres.
inline constexpr float kRigFarPlane = 1500.0f;

struct RigFrame {
  sc::GameObject* body = nullptr;
  sc::GameObject* lookCamera = nullptr;
  sc::GameObject* rayNode = nullptr;
  sc::GameObject* weaponRoot = nullptr;
  sc::GameObject* breath = nullptr;  // under the weapon root, moved by the arms' animator
  sc::Camera* mainCamera = nullptr;
  sc::Camera* weaponCamera = nullptr;
  game::CamShakeEffect* shake = nullptr;  // on ViewShake, the parent of both cameras
  game::playercontroller* controller = nullptr;
};

// An empty object at a local position.
sc::GameObject* RigNode(const std::string& name, sc::GameObject* parent, const sc::Vector3& at = sc::Vector3(0.0f));

// Every layer but `layer`.
uint32_t AllLayersBut(int layer);

// The arms' state machine: the flags the rifles and the body set ("twohanded", "speed",
// "grounded", "jump"), a slow breath at rest and a bob on "speed" while the body walks.
sc::ControllerPtr RifleArmsController();

// "Player" at child 0 of `root` (capsule on the "ignore ray cast" layer, playercontroller) and
// "LookCamera" at child 0 of it, at eye height.
RigFrame BuildRigBody(sc::GameObject* root, float eyeHeight);

// The view shake space and the two cameras under the look camera.
void BuildRigCameras(RigFrame& rig, float normalFOV, float weaponNormalFOV, int weaponLayer);

// "RayFirer" under the look camera with the shot resolution, then the view shake cues.
template <class Resolution>
Resolution* BuildRigRayNode(RigFrame& rig) {
  rig.rayNode = RigNode("RayFirer", rig.lookCamera);
  auto* resolution = rig.rayNode->AddComponent<Resolution>();
  auto* cues = rig.rayNode->AddComponent<ViewShakeCues>();  // after the shot resolution
  cues->shake = rig.shake;
  cues->view = rig.mainCamera;
  return resolution;
}

// "WeaponRoot" (the arms' animator) and "Breath" under it, on the weapon layer.
void BuildRigWeaponRoot(RigFrame& rig, int weaponLayer);

// The muzzle with its flash and smoke, under the model root.
sc::GameObject* BuildRifleMuzzle(sc::GameObject* modelRoot, const RifleGeometry& at, int layer);
// Where spent shells leave: the ejection port, turned so they fly right and a little back.
sc::GameObject* BuildShellPos(sc::GameObject* modelRoot, const RifleGeometry& at);

}  // namespace content
