#pragma once
// The assault rifle rigs of an assault mission scene, one per assault rifle of the catalogue,
// each the whole player the mission controller switches on for the selected rifle:
//
//   AssaultRig_N                     placed at the level's start node (GameManager); the wave
//    │                               walk (AssaultMovement) moves and turns this node
//    ├ Player            child 0     playercontroller (footsteps), character capsule
//    │  └ LookCamera     child 0     CameraControllesAssaults: drag to turn (eye height)
//    │     ├ ViewShakeSpace → ViewShake (CamShakeEffect) → Main Camera, Weapon Camera
//    │     ├ RayFirer                 RayCastFire_Assault, ViewShakeCues
//    │     └ WeaponRoot               the arms' animator ("twohanded", "speed", "grounded")
//    │        └ Breath
//    │           └ Assault_N          GenericShooter_Assault, weaponSway, the rifle animator
//    │              │                 ("AnimCount": idle, fire, magazine out, magazine in),
//    │              │                 sounds
//    │              ├ Model           parts (receiver, barrel, stock, grip, magazine, sight),
//    │              │                 muzzle with flash, ShellPos
//    │              └ Hands           skinned arms bound to Model
//
// The same layers, view shake and camera set-up as the sniper rigs (sniper_rig.h).
#include <vector>

#include "content/guns/gun_catalogue.h"

namespace sc {
class Camera;
class GameObject;
}  // namespace sc

namespace game {
class CamShakeEffect;
class CameraControllesAssaults;
class GameManager;
class GenericShooter_Assault;
class RayCastFire_Assault;
class playercontroller;
class weaponSway;
}  // namespace game

namespace content {

struct AssaultRigOptions {
  // The HUD's hip-fire cross-hair (GenericShooter_Assault::PointerOnScreen); may be null.
  sc::GameObject* crosshair = nullptr;
  int weaponLayer = 12;  // kWeaponLayer of sniper_rig.h
};

struct AssaultRig {
  int gunNumber = 0;
  sc::GameObject* root = nullptr;  // built switched off
  sc::GameObject* body = nullptr;
  sc::GameObject* lookCamera = nullptr;
  sc::GameObject* gun = nullptr;  // carries GenericShooter_Assault (GameManager::mg_AssaultGuns)
  sc::GameObject* rayNode = nullptr;
  sc::GameObject* weaponRoot = nullptr;
  sc::GameObject* hands = nullptr;
  sc::Camera* mainCamera = nullptr;
  sc::Camera* weaponCamera = nullptr;
  game::GenericShooter_Assault* rifle = nullptr;
  game::RayCastFire_Assault* ray = nullptr;
  game::CameraControllesAssaults* look = nullptr;
  game::playercontroller* controller = nullptr;
  game::weaponSway* sway = nullptr;
  game::CamShakeEffect* shake = nullptr;
};

struct AssaultRigPoses {
  static constexpr sc::Vector3 kHip{0.16f, -0.15f, 0.42f};
  static constexpr sc::Vector3 kAim{0.0f, -0.055f, 0.2f};  // sight on the view's line
  static constexpr sc::Vector3 kRetract{0.1f, -0.3f, 0.05f};
  static constexpr float kEyeHeight = 1.6f;
};

// Builds the rig of assault gun `gunNumber` (switched off) under `parent`.
AssaultRig BuildAssaultRig(int gunNumber, const GunSpec& gun, sc::GameObject* parent = nullptr,
                           const AssaultRigOptions& options = {});

struct AssaultRigSet {
  sc::GameObject* holder = nullptr;  // GameManager::mg_AssaultObj: the rigs are its children, gun 1 first
  std::vector<AssaultRig> rigs;
};

// Every assault rifle of the catalogue as a rig under `holder` (its children must be just the rigs).
AssaultRigSet BuildAssaultRigs(const GunCatalogue& catalogue, sc::GameObject* holder, const AssaultRigOptions& options = {});

// Hands the rigs to the mission controller: mg_AssaultObj and mg_AssaultGuns. Call before the
// controller is created (inside the scene build), since it lists the rigs then.
void WireAssaultRigs(const AssaultRigSet& set, game::GameManager& manager);

}  // namespace content
