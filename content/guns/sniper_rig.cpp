/*
 * Assembles a complete player for each sniper rifle and hands the set to the mission controller.
 * BuildSniperRig lays out body, cameras, ray node and weapon root through a RigFrame, copies the
 * frame's pointers into the SniperRig, and then has BuildRifle hang the rifle under the breath
 * node and wire its shooter to them. BuildSniperRigs repeats this along the catalogue and adds the
 * scope pictures, and WireSniperRigs passes the result on. The bullet chase camera is built apart
 * from the rigs.
 */
#include "content/guns/sniper_rig.h"

#include <string>

#include "content/guns/brain_burst.h"
#include "content/guns/rifle_arms.h"
#include "content/guns/rifle_clips.h"
#include "content/guns/rifle_model.h"
#include "content/guns/rifle_prefabs.h"
#include "content/guns/rifle_sounds.h"
#include "content/guns/rifle_wiring.h"
#include "content/guns/rig_parts.h"
#include "content/guns/scope_pictures.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/mission/game_manager.h"
#include "game/weapons/cam_shake_effect.h"
#include "game/weapons/camera_controller.h"
#include "game/weapons/camera_smooth_follow.h"
#include "game/weapons/generic_shooter.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weapon_sway.h"

namespace content {
namespace {

using sc::Vector3;

constexpr float kMinPitch = -30.0f, kMaxPitch = 25.0f;
// Where the bullet camera starts: left of and above the player, looking past the muzzle.
constexpr Vector3 kBulletCamStart{-1.1f, 0.25f, -0.2f};
constexpr Vector3 kBulletCamLooksAt{0.1f, -0.1f, 1.0f};

// The rifle object with its model, arms, effects, clips and sounds; fills the shooter's fields.
void BuildRifle(SniperRig& rig, const GunSpec& gun, sc::GameObject* parent, const SniperRigOptions& options) {
  // Reads body, lookCamera, rayNode, weaponRoot and weaponCamera from the rig, so the caller must
  // have filled them in; otherwise the shooter and sway would be wired to null.
  const int layer = options.weaponLayer;
  const RifleTuning& t = gun.rifle;
  // Starts at the same hip pose the shooter gets as its normalposition.
  rig.gun = RigNode("Sniper_" + std::to_string(gun.number), parent, SniperRigPoses::kHip);
  rig.gun->SetLayer(layer);

  const RifleModel model = BuildRifleModel(gun, rig.gun, layer);
  rig.hands = BuildRifleArms(model, rig.gun, layer);

  sc::GameObject* muzzle = BuildRifleMuzzle(model.root, model.at, layer);
  sc::GameObject* bulletStart = RigNode("BulletPosition", model.root, model.at.muzzle + Vector3(0, 0, 0.01f));
  sc::GameObject* shellPos = BuildShellPos(model.root, model.at);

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
  WireSharedRifleFields(*s, gun,
                        {.hip = SniperRigPoses::kHip, .aim = SniperRigPoses::kAim, .retract = SniperRigPoses::kRetract,
                         .body = rig.body, .weaponRoot = rig.weaponRoot, .weaponCamera = rig.weaponCamera,
                         .rayNode = rig.rayNode, .action = actionSound, .shot = shotSound, .muzzle = muzzle,
                         .shellPos = shellPos, .magazine = model.magazine});
  // The cues scale with the reload time: for 3 s the magazine sounds at 0.24 s and 1.8 s and the
  // bolt at 2.34 s.
  s->reloadSound = ReloadSound(gun.sounds, t.reloadSeconds);
  s->fireAnim = clips.fire;
  s->readyAnim = clips.ready;
  s->reloadAnim = clips.reload;
  // The shot resolution takes the spread once, at start: the scope's spread is what counts.
  s->inaccuracy = t.spreadAim;
  s->shell = SpentShellPrefab(gun.sounds, layer);
  // Taken from the clips just built, so the shell leaves in step with this rifle's own animation.
  s->shellejectdelay = clips.shellEjectDelay;
  s->Scope = options.scopeOverlay;
  s->Hands = rig.hands;
  for (sc::GameObject* part : model.parts()) s->GunMesh.emplace_back(part);
  s->Bullet = SniperBulletPrefab();
  s->BulletPosition = bulletStart;
}

}  // namespace

// The number passed in names the root, while the rifle object is named from gun.number, so the two
// should agree, as they do in BuildSniperRigs.
SniperRig BuildSniperRig(int gunNumber, const GunSpec& gun, sc::GameObject* parent, const SniperRigOptions& options) {
  SniperRig rig;
  rig.gunNumber = gunNumber;
  rig.root = sc::GameObject::Create("SniperRig_" + std::to_string(gunNumber), parent);
  rig.root->SetActive(false);  // the mission controller switches on the selected rifle's rig

  RigFrame frame = BuildRigBody(rig.root, SniperRigPoses::kEyeHeight);
  rig.look = frame.lookCamera->AddComponent<game::CameraController>();
  rig.look->_minYAngle = kMinPitch;
  rig.look->_maxYAngle = kMaxPitch;
  BuildRigCameras(frame, gun.rifle.normalFOV, gun.rifle.weaponNormalFOV, options.weaponLayer);
  // Must follow BuildRigCameras: the cues copy the frame's shake and main camera here, and with
  // null pointers they would do nothing.
  rig.ray = BuildRigRayNode<game::raycastfire>(frame);
  rig.ray->impactnormal = BulletHolePrefab();

  sc::GameObject* bulletCam = RigNode("BulletCamStart", frame.lookCamera, kBulletCamStart);
  // The direction is (1.2, -0.35, 1.2), that is 45 degrees to the right and about 12 degrees down.
  bulletCam->transform().SetLocalRotation(sc::math::LookRotation(kBulletCamLooksAt - kBulletCamStart));

  BuildRigWeaponRoot(frame, options.weaponLayer);
  // The frame is local to this function, and BuildRifle reads these copies, so they are made
  // before it runs.
  rig.body = frame.body;
  rig.lookCamera = frame.lookCamera;
  rig.rayNode = frame.rayNode;
  rig.weaponRoot = frame.weaponRoot;
  rig.mainCamera = frame.mainCamera;
  rig.weaponCamera = frame.weaponCamera;
  rig.shake = frame.shake;
  BuildRifle(rig, gun, frame.breath, options);
  // Waits until here because rig.rifle is null before BuildRifle.
  rig.rifle->CameraPosition.emplace_back(bulletCam);
  // Under the root and not the look camera, so it stays put while the player looks around.
  rig.brain = BuildBrainBurst(rig.root, SniperRigPoses::kBrain);
  return rig;
}

SniperRigSet BuildSniperRigs(const GunCatalogue& catalogue, sc::GameObject* holder, const SniperRigOptions& options) {
  SniperRigSet set;
  set.holder = holder;
  for (const GunSpec& gun : catalogue.snipers) set.rigs.push_back(BuildSniperRig(gun.number, gun, holder, options));
  // Walks the same sniper list in the same order as the loop above, so scopes[i] belongs to
  // rigs[i].
  set.scopes = ScopePictures(catalogue);
  return set;
}

void WireSniperRigs(const SniperRigSet& set, game::GameManager& manager) {
  manager.mg_SniperObj = set.holder;
  // Emptied first, so wiring again replaces the list instead of doubling it.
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
  cam->farClipPlane = kRigFarPlane;
  cam->cullingMask = AllLayersBut(weaponLayer);
  // Only the camera component is off; the object and its follow script are not switched off here.
  cam->SetEnabled(false);
  obj->AddComponent<game::CameraSmoothFollow>();
  return obj;
}

}  // namespace content
