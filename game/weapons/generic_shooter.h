#pragma once
// The sniper rifle: fire cadence, magazine and reserve, reload, scope or hip view from the zoom
// slider, fields of view of the main and weapon cameras, rifle and scope visibility, shells and
// sounds; and the launch of the bullet camera (CreateBullet, SetToMoveCamera). Shots are resolved
// by the raycastfire component on `rayfirer`, which this rifle sends "fire".
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/prefab.h"
#include "engine/core/routine.h"

namespace sc {
class Animation;
class AudioSource;
class Camera;
}  // namespace sc

namespace game {

class genericShooter : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<genericShooter> myScript;

  // Weapon model positions (local) and the speed it moves between hip and scope positions.
  sc::Vector3 normalposition{0.0f};
  sc::Vector3 aimposition{0.0f};
  sc::Vector3 retractPos{0.0f};
  float speed = 1.0f;

  // Fields of view (degrees): main camera and weapon camera, hip and scope view.
  float normalFOV = 65.0f;
  float aimFOV = 45.0f;  // rewritten by the zoom slider
  float weaponnormalFOV = 32.0f;
  float weaponaimFOV = 20.0f;

  sc::Ref<sc::GameObject> player;      // carries the playercontroller
  sc::Ref<sc::GameObject> weaponRoot;  // carries the arms' animator
  bool twohanded = false;

  sc::Ref<sc::AudioSource> myAudioSource;    // ready, reload and empty sounds
  sc::Ref<sc::AudioSource> fireAudioSource;  // the shot
  sc::AudioClipPtr emptySound, fireSound, readySound, reloadSound;

  // Clips of the rifle's own clip player (Animation on this object), addressed by clip name.
  sc::ClipPtr fireAnim, readyAnim, reloadAnim;
  float fireAnimSpeed = 1.1f;

  int currentammo = 20;   // rounds in the magazine
  int ammo = 200;         // reserve
  int ammoToReload = 20;  // rounds moved per reload; shrinks to the reserve for good
  int projectilecount = 1;
  float inaccuracy = 0.02f;
  float spreadNormal = 0.08f;
  float spreadAim = 0.02f;

  sc::Ref<sc::GameObject> muzzle;  // its particle systems flash
  sc::Prefab shell;                // spent shell with a rigid body
  sc::Ref<sc::GameObject> shellPos;
  float shellejectdelay = 0.0f;
  sc::Ref<sc::GameObject> clipShell;  // magazine model, hidden during part of a reload
  sc::Ref<sc::Camera> weaponcamera;
  sc::Ref<sc::GameObject> rayfirer;  // carries raycastfire

  bool Is_Fire = false;        // the fire button is held
  bool Is_ReadyShoot = true;   // the cadence allows the next shot
  float DelayForShoot = 1.0f;  // seconds between automatic shots
  sc::Ref<sc::GameObject> Scope;  // scope overlay
  sc::Ref<sc::GameObject> Hands;  // arms model (skinned)
  std::vector<sc::Ref<sc::GameObject>> GunMesh;
  bool Is_ZoomMode = false;
  float ZoomMiltiplier = 5.0f;  // degrees of field of view per zoom-slider step
  bool _bShowZoom = false;      // the last shot hit something

  // Bullet camera launch data.
  sc::Prefab Bullet;                        // carries BulletControl
  sc::Ref<sc::GameObject> BulletPosition;   // muzzle point; the bullet starts under its parent
  std::vector<sc::Ref<sc::GameObject>> CameraPosition;  // [0]: where the chase camera starts
  bool isBulletMoving = false;              // from launch until the bullet arrives
  sc::Ref<sc::GameObject> obj_BullettoFollow;

  void Awake() override;
  void Start() override;
  void Update() override;

  // From the mission controller's fire button: pressed true, released false.
  void CheckFire(bool Is_FireInput);
  void fire();
  void OnShoot();
  void reload();
  void SetZoom(bool Is_ZoomState);
  void doRetract();
  void doNormal();
  void onstart();
  // The bullet camera: launch toward the hit point, then the hand-over 0.75 s later.
  void CreateBullet(sc::Vector3 posToMove);
  void SetToMoveCamera();

  sc::Routine CamSwitching(bool Is_CamState, bool Is_ScopeState);
  sc::Routine ejectshell(float waitTime);
  sc::Routine deactivateShell(float waitTime);
  sc::Routine setreload(float waitTime);

  // Read-back for tools and tests.
  bool aimAllowed() const { return canaim; }
  bool retracted() const { return retract; }
  bool fireAllowed() const { return canfire; }
  bool reloadDue() const { return canreload; }
  bool reloading() const { return isreloading; }
  float mainFieldOfViewTarget() const { return nextField; }
  float weaponFieldOfViewTarget() const { return weaponnextfield; }
  // Whether this frame's aim state is the scope view.
  bool inScopeView() const { return scopeView_; }

 private:
  sc::Animation* clipPlayer() const;
  float ZoomSliderValue() const;
  void ApplyScopeView();
  void ApplyHipView();
  void RequestVisibility(bool rifleShown, bool scopeShown);

  float nextField = 0.0f;
  float weaponnextfield = 0.0f;
  bool canaim = true;
  bool retract = false;
  bool canfire = true;
  bool canreload = false;
  bool isreloading = false;
  float frame = 0.0f;      // normalised time of the reload clip, sampled each frame
  float audioTime = 0.0f;  // playback position of myAudioSource, sampled each frame

  bool scopeView_ = false;
  // The visibility last requested (requests that would not change it are dropped).
  bool visibilityRequested_ = false;
  bool requestedRifle_ = true;
  bool requestedScope_ = false;
};

}  // namespace game
