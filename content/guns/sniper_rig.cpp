#include "content/guns/sniper_rig.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/guns/brain_burst.h"
#include "content/guns/rifle_arms.h"
#include "content/guns/rifle_clips.h"
#include "content/guns/rifle_model.h"
#include "content/guns/rifle_prefabs.h"
#include "content/guns/rifle_sounds.h"
#include "content/guns/scope_pictures.h"
#include "content/guns/view_shake_cues.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "game/flow/camera_rendering_script.h"
#include "game/mission/game_manager.h"
#include "game/weapons/cam_shake_effect.h"
#include "game/weapons/camera_controller.h"
#include "game/weapons/camera_smooth_follow.h"
#include "game/weapons/generic_shooter.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weapon_sway.h"

namespace content {
namespace {

using sc::Vector3;

constexpr float kBodyRadius = 0.3f;  // keeps the rifle's ejection port outside the body
constexpr float kBodyHeight = 1.8f;
constexpr float kMinPitch = -30.0f, kMaxPitch = 25.0f;
constexpr float kFarPlane = 1500.0f;
// Where the bullet camera starts: left of and above the player, looking past the muzzle.
constexpr Vector3 kBulletCamStart{-1.1f, 0.25f, -0.2f};
constexpr Vector3 kBulletCamLooksAt{0.1f, -0.1f, 1.0f};
constexpr float kShellEjectYaw = 25.0f;  // shells fly right and a little back

uint32_t AllBut(int layer) { return ~(1u << static_cast<uint32_t>(layer)); }

// The arms' state machine: the flags the rifles and the body set, a slow breath at rest and a
// bob while the body walks.
sc::ControllerPtr ArmsController() {
  static const sc::ControllerPtr controller = [] {
    auto c = std::make_shared<sc::AnimatorController>("RifleArms");
    c->AddBool("twohanded", true);
    c->AddFloat("speed");
    c->AddBool("grounded", true);
    c->AddBool("jump");
    constexpr float kPi2 = 6.2831853f;
    c->AddState("Arms|Idle", sc::ClipBuilder("Arms|Idle", 4.0f)
                                 .Loop()
                                 .SampledPosition("Breath", 17, [](float u) {
                                   return Vector3(0.0f, -0.003f * std::sin(kPi2 * u), 0.001f * std::sin(kPi2 * u));
                                 })
                                 .Build());
    c->AddState("Arms|Walk", sc::ClipBuilder("Arms|Walk", 0.8f)
                                 .Loop()
                                 .SampledPosition("Breath", 17, [](float u) {
                                   return Vector3(0.008f * std::sin(kPi2 * u), -0.01f * std::abs(std::sin(kPi2 * u)), 0.0f);
                                 })
                                 .Build());
    c->AddAnyStateTransition("Arms|Walk").Greater("speed", 0.5f).Duration(0.3f);
    c->AddAnyStateTransition("Arms|Idle").Less("speed", 0.5f).Duration(0.3f);
    return c;
  }();
  return controller;
}

sc::GameObject* Node(const char* name, sc::GameObject* parent, const Vector3& at = Vector3(0.0f)) {
  sc::GameObject* obj = sc::GameObject::Create(name, parent);
  obj->transform().SetLocalPosition(at);
  return obj;
}

// The node the camera shake moves, in a space scaled down so the shake's units come out small.
sc::GameObject* BuildViewShake(SniperRig& rig) {
  sc::GameObject* space = Node("ViewShakeSpace", rig.lookCamera);
  space->transform().SetLocalScale(Vector3(1.0f / kViewShakeScale));
  sc::GameObject* shaken = Node("ViewShake", space);
  shaken->transform().SetLocalScale(Vector3(kViewShakeScale));
  rig.shake = shaken->AddComponent<game::CamShakeEffect>();
  rig.shake->TargetPlayer = shaken;
  return shaken;
}

void BuildCameras(SniperRig& rig, const GunSpec& gun, int weaponLayer) {
  sc::GameObject* shaken = BuildViewShake(rig);
  sc::GameObject* mainObj = Node("Main Camera", shaken);
  mainObj->SetTag("MainCamera");
  rig.mainCamera = mainObj->AddComponent<sc::Camera>();
  rig.mainCamera->fieldOfView = gun.rifle.normalFOV;
  rig.mainCamera->farClipPlane = kFarPlane;
  rig.mainCamera->cullingMask = AllBut(weaponLayer);
  mainObj->AddComponent<sc::AudioListener>();
  mainObj->AddComponent<game::CameraRenderingScript>();

  sc::GameObject* weaponObj = Node("Weapon Camera", shaken);
  rig.weaponCamera = weaponObj->AddComponent<sc::Camera>();
  rig.weaponCamera->depth = rig.mainCamera->depth + 1.0f;
  rig.weaponCamera->clearFlags = sc::CameraClearFlags::Depth;
  rig.weaponCamera->cullingMask = 1u << static_cast<uint32_t>(weaponLayer);
  rig.weaponCamera->fieldOfView = gun.rifle.weaponNormalFOV;
  rig.weaponCamera->nearClipPlane = 0.01f;
  rig.weaponCamera->farClipPlane = 50.0f;
}

// The rifle object with its model, arms, effects, clips and sounds; fills the shooter's fields.
void BuildRifle(SniperRig& rig, const GunSpec& gun, sc::GameObject* parent, const SniperRigOptions& options) {
  const int layer = options.weaponLayer;
  const RifleTuning& t = gun.rifle;
  rig.gun = Node(("Sniper_" + std::to_string(gun.number)).c_str(), parent, SniperRigPoses::kHip);
  rig.gun->SetLayer(layer);

  const RifleModel model = BuildRifleModel(gun, rig.gun, layer);
  rig.hands = BuildRifleArms(model, rig.gun, layer);

  sc::GameObject* muzzle = Node("Muzzle", model.root, model.at.muzzle);
  muzzle->SetLayer(layer);
  AddMuzzleEffects(muzzle, layer);
  sc::GameObject* bulletStart = Node("BulletPosition", model.root, model.at.muzzle + Vector3(0, 0, 0.01f));
  sc::GameObject* shellPos = Node("ShellPos", model.root, model.at.ejectionPort);
  shellPos->transform().SetLocalEulerAngles({0.0f, kShellEjectYaw, 0.0f});

  const RifleClips clips = BuildRifleClips(gun, model.at);
  auto* player = rig.gun->AddComponent<sc::Animation>();
  player->AddClip(clips.fire);
  player->AddClip(clips.ready);
  player->AddClip(clips.reload);

  auto* actionSound = rig.gun->AddComponent<sc::AudioSource>();
  auto* shotSound = rig.gun->AddComponent<sc::AudioSource>();

  rig.sway = rig.gun->AddComponent<game::weaponSway>();
  rig.sway->myCamera = rig.lookCamera;

  game::genericShooter* s = rig.rifle = rig.gun->AddComponent<game::genericShooter>();
  s->normalposition = SniperRigPoses::kHip;
  s->aimposition = SniperRigPoses::kAim;
  s->retractPos = SniperRigPoses::kRetract;
  s->speed = t.aimSpeed;
  s->normalFOV = t.normalFOV;
  s->aimFOV = t.aimFOV;
  s->weaponnormalFOV = t.weaponNormalFOV;
  s->weaponaimFOV = t.weaponAimFOV;
  s->player = rig.body;
  s->weaponRoot = rig.weaponRoot;
  s->twohanded = true;
  s->myAudioSource = actionSound;
  s->fireAudioSource = shotSound;
  s->fireSound = GunSound(gun.sounds.fire);
  s->readySound = GunSound(gun.sounds.ready);
  s->emptySound = GunSound(gun.sounds.empty);
  s->reloadSound = ReloadSound(gun.sounds, t.reloadSeconds);
  s->fireAnim = clips.fire;
  s->readyAnim = clips.ready;
  s->reloadAnim = clips.reload;
  s->fireAnimSpeed = t.fireAnimSpeed;
  s->currentammo = t.magazine;
  s->ammo = t.reserve;
  s->ammoToReload = t.magazine;
  s->projectilecount = 1;
  // The shot resolution takes the spread once, at start: the scope's spread is what counts.
  s->inaccuracy = t.spreadAim;
  s->spreadAim = t.spreadAim;
  s->spreadNormal = t.spreadNormal;
  s->muzzle = muzzle;
  s->shell = SpentShellPrefab(gun.sounds, layer);
  s->shellPos = shellPos;
  s->shellejectdelay = clips.shellEjectDelay;
  s->clipShell = model.magazine;
  s->weaponcamera = rig.weaponCamera;
  s->rayfirer = rig.rayNode;
  s->Is_ReadyShoot = true;
  s->DelayForShoot = t.delayForShoot;
  s->Scope = options.scopeOverlay;
  s->Hands = rig.hands;
  for (sc::GameObject* part : model.parts()) s->GunMesh.emplace_back(part);
  s->ZoomMiltiplier = t.zoomMultiplier;
  s->Bullet = SniperBulletPrefab();
  s->BulletPosition = bulletStart;
}

}  // namespace

SniperRig BuildSniperRig(int gunNumber, const GunSpec& gun, sc::GameObject* parent, const SniperRigOptions& options) {
  SniperRig rig;
  rig.gunNumber = gunNumber;
  rig.root = sc::GameObject::Create("SniperRig_" + std::to_string(gunNumber), parent);
  rig.root->SetActive(false);  // the mission controller switches on the selected rifle's rig

  rig.body = Node("Player", rig.root);
  rig.body->SetLayer(sc::layers::kIgnoreRaycast);
  rig.body->AddComponent<sc::CharacterController>(kBodyRadius, kBodyHeight, Vector3(0, kBodyHeight * 0.5f, 0));
  rig.body->AddComponent<game::playercontroller>();

  rig.lookCamera = Node("LookCamera", rig.body, {0, SniperRigPoses::kEyeHeight, 0});
  rig.look = rig.lookCamera->AddComponent<game::CameraController>();
  rig.look->_minYAngle = kMinPitch;
  rig.look->_maxYAngle = kMaxPitch;
  BuildCameras(rig, gun, options.weaponLayer);

  rig.rayNode = Node("RayFirer", rig.lookCamera);
  rig.ray = rig.rayNode->AddComponent<game::raycastfire>();
  rig.ray->impactnormal = BulletHolePrefab();
  auto* cues = rig.rayNode->AddComponent<ViewShakeCues>();  // after the shot resolution
  cues->shake = rig.shake;
  cues->view = rig.mainCamera;

  sc::GameObject* bulletCam = Node("BulletCamStart", rig.lookCamera, kBulletCamStart);
  bulletCam->transform().SetLocalRotation(sc::math::LookRotation(kBulletCamLooksAt - kBulletCamStart));

  rig.weaponRoot = Node("WeaponRoot", rig.lookCamera);
  rig.weaponRoot->SetLayer(options.weaponLayer);
  rig.weaponRoot->AddComponent<sc::Animator>(ArmsController());
  sc::GameObject* breath = Node("Breath", rig.weaponRoot);
  BuildRifle(rig, gun, breath, options);
  rig.rifle->CameraPosition.emplace_back(bulletCam);
  rig.brain = BuildBrainBurst(rig.root, SniperRigPoses::kBrain);
  return rig;
}

SniperRigSet BuildSniperRigs(const GunCatalogue& catalogue, sc::GameObject* holder, const SniperRigOptions& options) {
  SniperRigSet set;
  set.holder = holder;
  for (const GunSpec& gun : catalogue.snipers) set.rigs.push_back(BuildSniperRig(gun.number, gun, holder, options));
  set.scopes = ScopePictures(catalogue);
  return set;
}

void WireSniperRigs(const SniperRigSet& set, game::GameManager& manager) {
  manager.mg_SniperObj = set.holder;
  manager.mg_SniperGuns.clear();
  for (const SniperRig& rig : set.rigs) manager.mg_SniperGuns.emplace_back(rig.gun);
  manager.spr_Scopes = set.scopes;
}

sc::GameObject* BuildBulletChaseCamera(sc::GameObject* parent, int weaponLayer) {
  sc::GameObject* obj = sc::GameObject::Create("BulletCamera", parent);
  auto* cam = obj->AddComponent<sc::Camera>();
  cam->depth = 2.0f;  // over the main and weapon cameras
  cam->fieldOfView = 10.0f;
  cam->nearClipPlane = 0.01f;
  cam->farClipPlane = kFarPlane;
  cam->cullingMask = AllBut(weaponLayer);
  cam->SetEnabled(false);
  obj->AddComponent<game::CameraSmoothFollow>();
  return obj;
}

}  // namespace content
