#pragma once
// The assault rifle: automatic fire while the button (or key F) is held, its cadence guarded by
// the rifle model's "AnimCount" state machine (0 idle, 1 firing, 2 magazine out, 3 magazine in),
// a fixed reload timetable that sets the magazine to the reload size, the zoom toggle's aim view,
// the hip-fire cross-hair, and the "n/m" magazine counter on the HUD. Shots are resolved by the
// RayCastFire_Assault component on `rayfirer`, which this rifle sends "fire".
#include <cstdint>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/prefab.h"
#include "engine/core/routine.h"

namespace sc {
class Animator;
class AudioSource;
class Camera;
}  // namespace sc

namespace game {

class GenericShooter_Assault : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<GenericShooter_Assault> myScript;

  // Weapon model positions (local) and the speed it moves to the hip position (twice that to aim).
  sc::Vector3 normalposition{0.0f};
  sc::Vector3 aimposition{0.0f};
  sc::Vector3 retractPos{0.0f};
  float speed = 1.0f;

  // Fields of view (degrees): main camera and weapon camera, hip and aim view.
  float normalFOV = 65.0f;
  float aimFOV = 45.0f;  // rewritten by the HUD's zoom toggle: 45 - 10 x ZoomMiltiplier
  float weaponnormalFOV = 32.0f;
  float weaponaimFOV = 20.0f;

  sc::Ref<sc::GameObject> player;      // carries the playercontroller
  sc::Ref<sc::GameObject> weaponRoot;  // carries the arms' animator
  bool twohanded = false;

  sc::Ref<sc::AudioSource> myAudioSource;    // ready, reload and empty sounds
  sc::Ref<sc::AudioSource> fireAudioSource;  // the shot
  sc::AudioClipPtr emptySound, fireSound, readySound, reloadSound;

  // Clips of the rifle model; the state machine behind "AnimCount" plays them, the code does not.
  sc::ClipPtr fireAnim, readyAnim, reloadAnim, reloadClip;
  float fireAnimSpeed = 1.1f;

  int currentammo = 20;   // rounds in the magazine
  int ammo = 200;         // reserve
  int ammoToReload = 20;  // magazine size after a reload; shrinks to the reserve for good
  int projectilecount = 1;
  float inaccuracy = 0.02f;
  float spreadNormal = 0.08f;
  float spreadAim = 0.02f;

  sc::Ref<sc::GameObject> muzzle;  // its particle systems flash
  sc::Prefab shell;                // spent shell with a rigid body
  sc::Ref<sc::GameObject> shellPos;
  float shellejectdelay = 0.0f;
  sc::Ref<sc::GameObject> clipShell;  // magazine model, hidden for 1.5 s of a reload
  sc::Ref<sc::Camera> weaponcamera;
  sc::Ref<sc::GameObject> rayfirer;  // carries RayCastFire_Assault

  bool Is_Fire = false;         // the fire button is held
  bool Is_ReadyShoot = true;    // the cadence allows the next shot
  bool Is_ReadyToFire = true;   // false from a shot until MakeReady
  float DelayForShoot = 0.1f;   // seconds between shots while held (never under 0.1 s)
  sc::Ref<sc::GameObject> PointerOnScreen;  // the hip-fire cross-hair, hidden while aiming
  std::vector<sc::Ref<sc::GameObject>> GunMesh;
  bool Is_ZoomMode = false;     // the HUD's zoom toggle; cleared by the wave walk
  float ZoomMiltiplier = 1.0f;  // degrees of aim field of view per zoom step

  void Awake() override;
  void Start() override;
  void Update() override;

  // From the mission controller's fire button: pressed true, released false.
  void CheckFire(bool Is_FireInput);
  void fire();
  void OnShoot();
  // Runs whenever called: the magazine is set to the reload size from the reserve.
  void reload();
  void SetZoom(bool Is_ZoomState);
  void doRetract();
  void doNormal();
  void onstart();
  void AnimExit();
  void MakeReady();
  void ReloadClip();

  sc::Routine CamSwitching(bool Is_CamState, bool Is_ScopeState);
  sc::Routine ejectshell(float waitTime);
  sc::Routine deactivateShell(float waitTime);
  sc::Routine setreload(float waitTime);

  // Read-back for tools, tests and the bot.
  bool aimAllowed() const { return canaim; }
  bool fireAllowed() const { return canfire; }
  bool reloading() const { return isreloading; }
  bool inAimView() const { return aimView_; }
  int animCount() const;  // the rifle animator's "AnimCount", 0 without one

 private:
  sc::Animator* rifleAnimator() const;
  void SetAnimCount(int value);
  void ShowCounter(int magazine, int reloadSize) const;
  void ApplyAimView();
  void ApplyHipView();
  void RequestVisibility(bool shown);

  float nextField = 0.0f;
  float weaponnextfield = 0.0f;
  bool canaim = true;
  bool retract = false;
  bool canfire = true;
  bool canreload = true;
  bool isreloading = false;
  float audioTime = 0.0f;  // playback position of myAudioSource, sampled each frame
  bool aimView_ = false;
  bool visibilityRequested_ = false;
  bool requestedShown_ = true;
  // The running reload's routines: a reload called again restarts the timetable.
  uint64_t reloadRoutine_ = 0;
  uint64_t shellRoutine_ = 0;
};

}  // namespace game
