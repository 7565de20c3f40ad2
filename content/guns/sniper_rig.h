#pragma once
// The sniper rifle rigs of a sniper mission scene, one per rifle of the catalogue, each the
// whole player the mission controller switches on for the selected rifle:
//
//   SniperRig_N                      placed at the level's start node (GameManager)
//    ├ Player            child 0     playercontroller, character capsule ("ignore ray cast")
//    │  └ LookCamera     child 0     CameraController: drag to turn (eye height)
//    │     ├ ViewShakeSpace           scaled down kViewShakeScale times
//    │     │  └ ViewShake             CamShakeEffect shaking this node (scaled back up)
//    │     │     ├ Main Camera        the world view (tag MainCamera), audio listener,
//    │     │     │                    CameraRenderingScript (layer 9 culled at 70)
//    │     │     └ Weapon Camera      draws the rifle and arms over it (higher depth, depth clear)
//    │     ├ RayFirer                 raycastfire: shots go along the view's line; ViewShakeCues
//    │     ├ BulletCamStart           where the bullet camera starts (CameraPosition[0])
//    │     └ WeaponRoot               the arms' animator ("twohanded", breathing, walk bob)
//    │        └ Breath                moved by that animator
//    │           └ Sniper_N           genericShooter, weaponSway, its clip player and two sounds
//    │              ├ Model           parts (stock, barrel, scope, bolt, magazine), muzzle with
//    │              │                 flash and smoke, BulletPosition, ShellPos
//    │              └ Hands           skinned arms bound to Model
//    └ BrainExplosion                 a brain of pieces before the stand, below the level view
//                                     (brain_burst.h): key B bursts it
//
// The camera object sits at child 0 of child 0, as the assault rigs will. The look object
// carries no camera of its own: CameraController's field-of-view approach would otherwise fight
// the rifle's field of view on the main camera.
//
// The view shakes on the rifle's shot and on a creature's strike (ViewShakeCues). The shake
// profiles move their target by up to 2.5 units; in the scaled space that is about 4 cm, so the
// rifle jolts in view and the near ground trembles while the aim stays where it was.
#include <vector>

#include "content/guns/gun_catalogue.h"
#include "engine/ui/sprite.h"

namespace sc {
class Camera;
class GameObject;
}  // namespace sc

namespace game {
class CamShakeEffect;
class CameraController;
class GameManager;
class genericShooter;
class raycastfire;
class weaponSway;
}  // namespace game

namespace content {

// The layer only the weapon camera draws (rifle, arms, muzzle flash, spent shells).
inline constexpr int kWeaponLayer = 12;
// How much smaller the view shake's space is than the look camera's (a power of two, so the
// cameras under it keep a world scale of exactly 1).
inline constexpr float kViewShakeScale = 64.0f;

struct SniperRigOptions {
  // The HUD's scope picture object, shown in scope view (genericShooter::Scope); may be null.
  sc::GameObject* scopeOverlay = nullptr;
  int weaponLayer = kWeaponLayer;
};

// Handles to the pieces of one rig, for scene builders and tests.
struct SniperRig {
  int gunNumber = 0;
  sc::GameObject* root = nullptr;  // built switched off
  sc::GameObject* body = nullptr;
  sc::GameObject* lookCamera = nullptr;
  sc::GameObject* gun = nullptr;  // carries genericShooter (GameManager::mg_SniperGuns)
  sc::GameObject* rayNode = nullptr;
  sc::GameObject* weaponRoot = nullptr;
  sc::GameObject* hands = nullptr;
  sc::Camera* mainCamera = nullptr;
  sc::Camera* weaponCamera = nullptr;
  game::genericShooter* rifle = nullptr;
  game::raycastfire* ray = nullptr;
  game::CameraController* look = nullptr;
  game::weaponSway* sway = nullptr;
  game::CamShakeEffect* shake = nullptr;  // on ViewShake, the parent of both cameras
  sc::GameObject* brain = nullptr;        // carries BrainExplosion
};

// Rifle poses (local positions of the rifle object under the look camera).
struct SniperRigPoses {
  static constexpr sc::Vector3 kHip{0.18f, -0.14f, 0.5f};  // lower right, barrel toward the middle
  static constexpr sc::Vector3 kAim{0.0f, 0.0f, 0.06f};  // scope line on the view's line
  static constexpr sc::Vector3 kRetract{0.1f, -0.3f, 0.05f};
  static constexpr float kEyeHeight = 1.6f;
  // The brain's place: ahead and to the left of the stand, off the shells' way, below a level
  // hip view (its top some 35 degrees down) and clear of the ground on the stand's knoll.
  static constexpr sc::Vector3 kBrain{-0.5f, 0.45f, 1.2f};
};

// Builds the rig of gun `gunNumber` (switched off) under `parent`, in the world being run or built.
SniperRig BuildSniperRig(int gunNumber, const GunSpec& gun, sc::GameObject* parent = nullptr,
                         const SniperRigOptions& options = {});

struct SniperRigSet {
  sc::GameObject* holder = nullptr;  // GameManager::mg_SniperObj: the rigs are its children, gun 1 first
  std::vector<SniperRig> rigs;
  std::vector<sc::SpritePtr> scopes;  // GameManager::spr_Scopes
};

// Every rifle of the catalogue as a rig under `holder` (its children must be just the rigs), and
// their scope pictures.
SniperRigSet BuildSniperRigs(const GunCatalogue& catalogue, sc::GameObject* holder, const SniperRigOptions& options = {});

// Hands the rigs to the mission controller: mg_SniperObj, mg_SniperGuns and spr_Scopes. Call
// before the controller is created (inside the scene build), since it lists the rigs then.
void WireSniperRigs(const SniperRigSet& set, game::GameManager& manager);

// The scene's bullet chase camera (CameraSmoothFollow with its camera, switched off until a
// special shot); it draws over the player's view and leaves out the weapon layer.
sc::GameObject* BuildBulletChaseCamera(sc::GameObject* parent = nullptr, int weaponLayer = kWeaponLayer);

}  // namespace content
