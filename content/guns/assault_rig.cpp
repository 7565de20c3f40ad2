#include "content/guns/assault_rig.h"

#include <string>

#include "content/guns/assault_clips.h"
#include "content/guns/assault_model.h"
#include "content/guns/rifle_arms.h"
#include "content/guns/rifle_prefabs.h"
#include "content/guns/rifle_sounds.h"
#include "content/guns/rifle_wiring.h"
#include "content/guns/rig_parts.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "game/mission/game_manager.h"
#include "game/weapons/cam_shake_effect.h"
#include "game/weapons/camera_controlles_assaults.h"
#include "game/weapons/generic_shooter_assault.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/raycastfire_assault.h"
#include "game/weapons/weapon_sway.h"

namespace content {
namespace {

using sc::Vector3;

constexpr float kMinPitch = -35.0f, kMaxPitch = 30.0f;  // chargers come close: look further down
// The shell leaves this long after the shot, as the bolt carrier is back.
constexpr float kShellEjectDelay = 0.03f;

// The rifle object with its model, arms, effects, animator and sounds; fills the shooter's fields.
void BuildRifle(AssaultRig& rig, const GunSpec& gun, sc::GameObject* parent, const AssaultRigOptions& options) {
  const int layer = options.weaponLayer;
  const RifleTuning& t = gun.rifle;
  rig.gun = RigNode("Assault_" + std::to_string(gun.number), parent, AssaultRigPoses::kHip);
  rig.gun->SetLayer(layer);

  const AssaultModel model = BuildAssaultModel(gun, rig.gun, layer);
  rig.hands = BuildRifleArms(model.at, model.root, rig.gun, layer);
  sc::GameObject* muzzle = BuildRifleMuzzle(model.root, model.at, layer);
  sc::GameObject* shellPos = BuildShellPos(model.root, model.at);

  const AssaultClips clips = BuildAssaultClips(model.at);
  rig.gun->AddComponent<sc::Animator>(AssaultRifleController(clips));

  auto* actionSound = rig.gun->AddComponent<sc::AudioSource>();
  auto* shotSound = rig.gun->AddComponent<sc::AudioSource>();

  rig.sway = rig.gun->AddComponent<game::weaponSway>();
  rig.sway->myCamera = rig.lookCamera;

  game::GenericShooter_Assault* s = rig.rifle = rig.gun->AddComponent<game::GenericShooter_Assault>();
  WireSharedRifleFields(*s, gun,
                        {.hip = AssaultRigPoses::kHip, .aim = AssaultRigPoses::kAim, .retract = AssaultRigPoses::kRetract,
                         .body = rig.body, .weaponRoot = rig.weaponRoot, .weaponCamera = rig.weaponCamera,
                         .rayNode = rig.rayNode, .action = actionSound, .shot = shotSound, .muzzle = muzzle,
                         .shellPos = shellPos, .magazine = model.magazine});
  s->reloadSound = AssaultReloadSound(gun.sounds);
  s->fireAnim = clips.fire;
  s->reloadAnim = clips.magazineOut;
  s->reloadClip = clips.magazineIn;
  s->inaccuracy = t.spreadNormal;
  // Spent shells fly in the world view, not the weapon camera's: raised to aim, the ejection port is
  // at the eye, and the main camera's near plane keeps a shell out of sight until it is clear of it.
  s->shell = SpentShellPrefab(gun.sounds, sc::layers::kDefault);
  s->shellejectdelay = kShellEjectDelay;
  s->PointerOnScreen = options.crosshair;
  // The aim view hides the rifle but its sight, which sits on the view's line: it is the
  // reticle while the hip cross-hair is off.
  for (sc::GameObject* part : model.parts())
    if (part != model.sight) s->GunMesh.emplace_back(part);
}

}  // namespace

AssaultRig BuildAssaultRig(int gunNumber, const GunSpec& gun, sc::GameObject* parent, const AssaultRigOptions& options) {
  AssaultRig rig;
  rig.gunNumber = gunNumber;
  rig.root = sc::GameObject::Create("AssaultRig_" + std::to_string(gunNumber), parent);
  rig.root->SetActive(false);  // the mission controller switches on the selected rifle's rig

  RigFrame frame = BuildRigBody(rig.root, AssaultRigPoses::kEyeHeight);
  rig.look = frame.lookCamera->AddComponent<game::CameraControllesAssaults>();
  rig.look->_minYAngle = kMinPitch;
  rig.look->_maxYAngle = kMaxPitch;
  BuildRigCameras(frame, gun.rifle.normalFOV, gun.rifle.weaponNormalFOV, options.weaponLayer);
  rig.ray = BuildRigRayNode<game::RayCastFire_Assault>(frame);
  rig.ray->impactnormal = BulletHolePrefab();
  rig.ray->mf_DamgeVal = gun.rifle.damage;
  BuildRigWeaponRoot(frame, options.weaponLayer);

  rig.body = frame.body;
  rig.lookCamera = frame.lookCamera;
  rig.rayNode = frame.rayNode;
  rig.weaponRoot = frame.weaponRoot;
  rig.mainCamera = frame.mainCamera;
  rig.weaponCamera = frame.weaponCamera;
  rig.shake = frame.shake;

  rig.controller = frame.controller;
  rig.controller->mycamera = rig.lookCamera;
  rig.controller->weaponRoot = rig.weaponRoot;
  rig.controller->footSounds = DirtFootsteps();
  rig.controller->myAudioSource = rig.body->AddComponent<sc::AudioSource>();

  BuildRifle(rig, gun, frame.breath, options);
  return rig;
}

AssaultRigSet BuildAssaultRigs(const GunCatalogue& catalogue, sc::GameObject* holder, const AssaultRigOptions& options) {
  AssaultRigSet set;
  set.holder = holder;
  for (const GunSpec& gun : catalogue.assaults) set.rigs.push_back(BuildAssaultRig(gun.number, gun, holder, options));
  return set;
}

void WireAssaultRigs(const AssaultRigSet& set, game::GameManager& manager) {
  manager.mg_AssaultObj = set.holder;
  manager.mg_AssaultGuns.clear();
  for (const AssaultRig& rig : set.rigs) manager.mg_AssaultGuns.emplace_back(rig.gun);
}

}  // namespace content
