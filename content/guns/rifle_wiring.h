#pragma once
// The fields both rifle components (genericShooter, GenericShooter_Assault) take alike from a
// rig: poses, fields of view, body and arms, the two sound sources with the shot, ready and
// empty sounds, magazine and reserve, spreads, cadence, zoom step, muzzle, shell mount, magazine
// model, weapon camera and ray node. Each rig builder sets what is its own kind's after this.
#include "content/guns/gun_catalogue.h"
#include "content/guns/rifle_sounds.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace sc {
class AudioSource;
class Camera;
}  // namespace sc

namespace content {

struct RifleMounts {
  sc::Vector3 hip{0.0f}, aim{0.0f}, retract{0.0f};  // local poses of the rifle object
  sc::GameObject* body = nullptr;                    // carries the playercontroller
  sc::GameObject* weaponRoot = nullptr;              // carries the arms' animator
  sc::Camera* weaponCamera = nullptr;
  sc::GameObject* rayNode = nullptr;
  sc::AudioSource* action = nullptr;  // ready, reload and empty sounds
  sc::AudioSource* shot = nullptr;
  sc::GameObject* muzzle = nullptr;
  sc::GameObject* shellPos = nullptr;
  sc::GameObject* magazine = nullptr;
};

template <class Rifle>
void WireSharedRifleFields(Rifle& s, const GunSpec& gun, const RifleMounts& at) {
  const RifleTuning& t = gun.rifle;
  s.normalposition = at.hip;
  s.aimposition = at.aim;
  s.retractPos = at.retract;
  s.speed = t.aimSpeed;
  s.normalFOV = t.normalFOV;
  s.aimFOV = t.aimFOV;
  s.weaponnormalFOV = t.weaponNormalFOV;
  s.weaponaimFOV = t.weaponAimFOV;
  s.player = at.body;
  s.weaponRoot = at.weaponRoot;
  s.twohanded = true;
  s.myAudioSource = at.action;
  s.fireAudioSource = at.shot;
  s.fireSound = GunSound(gun.sounds.fire);
  s.readySound = GunSound(gun.sounds.ready);
  s.emptySound = GunSound(gun.sounds.empty);
  s.fireAnimSpeed = t.fireAnimSpeed;
  s.currentammo = t.magazine;
  s.ammo = t.reserve;
  s.ammoToReload = t.magazine;
  s.projectilecount = 1;
  s.spreadAim = t.spreadAim;
  s.spreadNormal = t.spreadNormal;
  s.muzzle = at.muzzle;
  s.shellPos = at.shellPos;
  s.clipShell = at.magazine;
  s.weaponcamera = at.weaponCamera;
  s.rayfirer = at.rayNode;
  s.Is_ReadyShoot = true;
  s.DelayForShoot = t.delayForShoot;
  s.ZoomMiltiplier = t.zoomMultiplier;
}

}  // namespace content
