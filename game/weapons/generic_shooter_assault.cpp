/*
 * Drives an automatic rifle from two sides: Update picks the hip, aim or retracted pose each frame
 * with its spread and fields of view, while fire and reload run timed sequences through Invoke and
 * coroutines. The animator's AnimCount is the gate they share, since fire does nothing until it
 * reads idle. A shot moves it to firing and a timer brings it back; a reload takes it through
 * magazine out and magazine in. Update hands the spread to the ray component before it reaches its
 * own fire calls, so those shots use the current view.
 */
#include "game/weapons/generic_shooter_assault.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/raycastfire_assault.h"
#include "game/weapons/rifle_mechanics.h"
#include "game/weapons/weapon_sway.h"

namespace game {

// Invoke and CancelInvoke below name OnShoot, AnimExit, MakeReady and ReloadClip by string, so
// renaming one means changing this table and those strings together.
SC_DEFINE_METHODS(GenericShooter_Assault, sc::Component, SC_METHOD(GenericShooter_Assault, CheckFire),
                  SC_METHOD(GenericShooter_Assault, fire), SC_METHOD(GenericShooter_Assault, OnShoot),
                  SC_METHOD(GenericShooter_Assault, reload), SC_METHOD(GenericShooter_Assault, SetZoom),
                  SC_METHOD(GenericShooter_Assault, doRetract), SC_METHOD(GenericShooter_Assault, doNormal),
                  SC_METHOD(GenericShooter_Assault, onstart), SC_METHOD(GenericShooter_Assault, AnimExit),
                  SC_METHOD(GenericShooter_Assault, MakeReady), SC_METHOD(GenericShooter_Assault, ReloadClip),
                  SC_METHOD(GenericShooter_Assault, ejectshell), SC_METHOD(GenericShooter_Assault, deactivateShell),
                  SC_METHOD(GenericShooter_Assault, setreload));

namespace {

constexpr const char* kAnimCount = "AnimCount";
enum AnimCount : int { kIdle = 0, kFiring = 1, kMagazineOut = 2, kMagazineIn = 3 };

constexpr float kVisibilityDelay = 0.05f;
// The shot's state returns to idle after 0.1 s (the cadence floor) and the rifle is ready 0.2 s after.
constexpr float kShotAnimExit = 0.1f;
// Both delays count from the shot itself, not one after the other.
constexpr float kShotMakeReady = 0.2f;
// The reload timetable.
constexpr float kReloadAimBack = 1.35f;
constexpr float kReloadMagazineHidden = 1.5f;
constexpr float kReloadMagazineIn = 0.75f;
// Counted from the start of a reload: magazine in at 0.75 s, aim back at 1.35 s, idle at 0.75 +
// 1.0 = 1.75 s. AnimCount therefore holds fire back for about 0.4 s after isreloading has cleared.
constexpr float kMagazineInToIdle = 1.0f;

}  // namespace

void GenericShooter_Assault::Awake() { myScript = this; }

void GenericShooter_Assault::Start() {
  ShowCounter(currentammo, ammoToReload);
  SetAnimCount(kIdle);
  onstart();
  Is_ReadyToFire = true;
}

sc::Animator* GenericShooter_Assault::rifleAnimator() const { return GetComponent<sc::Animator>(); }

// A rifle without an animator reads as idle, which leaves the AnimCount gate in fire open.
int GenericShooter_Assault::animCount() const {
  const sc::Animator* anim = rifleAnimator();
  return anim ? anim->GetInteger(kAnimCount) : 0;
}

void GenericShooter_Assault::SetAnimCount(int value) {
  if (sc::Animator* anim = rifleAnimator()) anim->SetInteger(kAnimCount, value);
}

// The second number is the reload size, not the reserve: 7 rounds left of a 20-round reload shows
// "7/20".
void GenericShooter_Assault::ShowCounter(int magazine, int reloadSize) const {
  const InGameUIHandler* hud = InGameUIHandler::_instance.get();
  if (hud && hud->Text_BulletCount) hud->Text_BulletCount->text = fmt::format("{}/{}", magazine, reloadSize);
}

void GenericShooter_Assault::onstart() {
  if (myAudioSource) myAudioSource->Stop();
  if (fireAudioSource) fireAudioSource->Stop();
  retract = false;
  if (weaponRoot)
    if (auto* arms = weaponRoot->GetComponent<sc::Animator>()) arms->SetBool("twohanded", twohanded);
  if (rayfirer)
    if (auto* ray = rayfirer->GetComponent<RayCastFire_Assault>()) {
      ray->inaccuracy = inaccuracy;
      ray->projectilecount = projectilecount;
    }
  SetAnimCount(kIdle);
  // Coming back from a retract in mid-reload starts the reload timetable again, and the early
  // return keeps the ready sound from playing over it.
  if (isreloading) {
    reload();
    return;
  }
  if (clipShell) clipShell->SetActive(true);
  if (myAudioSource) rifle::PlayFromTime(myAudioSource.get(), readySound, 0.0f);
  canfire = true;
}

void GenericShooter_Assault::Update() {
  const float dt = sc::Time::deltaTime;
  audioTime = myAudioSource ? myAudioSource->time() : 0.0f;
  rifle::ApproachFieldsOfView(weaponcamera.get(), nextField, weaponnextfield, dt);

  playercontroller* body = player ? player->GetComponent<playercontroller>() : nullptr;
  const bool running = body && body->running;
  canfire = !running;
  if (running) sc::Log::Debug("RUN CONTROL");

  if (retract) {
    canfire = false;
    rifle::MoveTowardPose(transform(), retractPos, 5.0f * dt);
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    aimView_ = false;
  } else {
    // canaim is false during a reload, which forces the hip view without touching Is_ZoomMode; the
    // aim view then returns by itself once the reload frees it.
    aimView_ = Is_ZoomMode && canaim;
    if (aimView_) {
      ApplyAimView();
      rifle::MoveTowardPose(transform(), aimposition, 2.0f * speed * dt);
    } else {
      ApplyHipView();
      rifle::MoveTowardPose(transform(), normalposition, speed * dt);
    }
    // Aiming forbids running because running clears canfire above. While retracted, canrun keeps
    // its last value.
    if (body) body->canrun = !aimView_;
  }
  // The shot resolution follows the view's spread.
  if (rayfirer)
    if (auto* ray = rayfirer->GetComponent<RayCastFire_Assault>()) ray->inaccuracy = inaccuracy;

  if (currentammo <= 0) {
    if (ammo > 0) {
      reload();
    } else {
      canfire = false;
      canreload = false;
      if (!rifle::ClickEmpty(myAudioSource.get(), emptySound)) canreload = true;
    }
  }

  // Desktop shortcut: fires every frame the key is held, as fast as the cadence allows.
  if (sc::Input::GetKey(sc::KeyCode::F) && canfire && !isreloading) fire();
  if (Is_Fire && Is_ReadyShoot) fire();
}

void GenericShooter_Assault::ApplyAimView() {
  inaccuracy = spreadAim;
  if (auto* sway = GetComponent<weaponSway>()) sway->doaim = true;
  RequestVisibility(false);
  nextField = aimFOV;
  weaponnextfield = weaponaimFOV;
}

void GenericShooter_Assault::ApplyHipView() {
  inaccuracy = spreadNormal;
  if (auto* sway = GetComponent<weaponSway>()) sway->doaim = false;
  RequestVisibility(true);
  nextField = normalFOV;
  weaponnextfield = weaponnormalFOV;
}

void GenericShooter_Assault::RequestVisibility(bool shown) {
  // The view methods ask again every frame, so without this test each frame would start another
  // coroutine. visibilityRequested_ lets the very first request through even when it equals the
  // initial requestedShown_.
  if (visibilityRequested_ && requestedShown_ == shown) return;
  visibilityRequested_ = true;
  requestedShown_ = shown;
  StartCoroutine(CamSwitching(shown, false));
}

sc::Routine GenericShooter_Assault::CamSwitching(bool Is_CamState, bool /*Is_ScopeState*/) {
  co_await sc::Wait(kVisibilityDelay);
  rifle::SetRenderersEnabled(GunMesh, Is_CamState);
  if (PointerOnScreen) PointerOnScreen->SetActive(Is_CamState);
}

// A press that arrives while running, retracted or reloading is dropped, not queued, so the button
// has to be pressed again.
void GenericShooter_Assault::CheckFire(bool Is_FireInput) {
  // A release always ends the hold, so a button let go during a reload does not fire on after it.
  if ((canfire && !isreloading) || !Is_FireInput) Is_Fire = Is_FireInput;
}

// Two gates set the cadence: the held button waits for Is_ReadyShoot, and every caller waits for
// AnimCount to be idle. With DelayForShoot at 0.05 the second still holds shots about 0.1 s apart;
// at 0.3 the first one limits the held button.
void GenericShooter_Assault::fire() {
  if (animCount() != kIdle || currentammo <= 0) return;
  Is_ReadyShoot = false;
  Is_ReadyToFire = false;
  // Scheduled ahead of the last-round branch and not cancelled by reload, so Is_ReadyShoot comes
  // back even when this shot empties the magazine.
  Invoke("OnShoot", DelayForShoot);
  rifle::EmitMuzzleFlash(muzzle.get());
  if (rayfirer) rayfirer->SendMessage("fire");
  rifle::PlayShotSound(fireAudioSource.get(), fireSound);
  SetAnimCount(kFiring);
  currentammo -= 1;
  ShowCounter(currentammo, ammoToReload);
  StartCoroutine(ejectshell(shellejectdelay));
  // The last round ends the hold and leaves the return to idle to the reload; an AnimExit from the
  // shot would cut the magazine-out state short after 0.1 s.
  if (currentammo <= 0) {
    Is_Fire = false;
    reload();
    sc::Log::Debug("Reloading Here");
  } else {
    Invoke("AnimExit", kShotAnimExit);
    Invoke("MakeReady", kShotMakeReady);
  }
}

void GenericShooter_Assault::OnShoot() { Is_ReadyShoot = true; }

void GenericShooter_Assault::reload() {
  // A reload restarts the timetable: what a shot or an earlier reload left pending is dropped.
  CancelInvoke("AnimExit");
  CancelInvoke("MakeReady");
  CancelInvoke("ReloadClip");
  // An old setreload left running would clear isreloading and canaim's lock at its own earlier
  // time, in the middle of the new reload.
  if (reloadRoutine_) StopCoroutine(reloadRoutine_);
  if (shellRoutine_) StopCoroutine(shellRoutine_);
  reloadRoutine_ = StartCoroutine(setreload(kReloadAimBack));
  shellRoutine_ = StartCoroutine(deactivateShell(kReloadMagazineHidden));
  rifle::PlayFromTime(myAudioSource.get(), reloadSound, audioTime);
  SetAnimCount(kMagazineOut);
  Invoke("ReloadClip", kReloadMagazineIn);
  currentammo = rifle::DrawReloadRounds(ammoToReload, ammo);
  // Read after the draw, which can lower ammoToReload to what the reserve holds: with 12 rounds
  // left for a reload of 20, the counter shows "12/12".
  ShowCounter(ammoToReload, ammoToReload);
}

void GenericShooter_Assault::ReloadClip() {
  SetAnimCount(kMagazineIn);
  Invoke("AnimExit", kMagazineInToIdle);
  Invoke("MakeReady", kMagazineInToIdle);
}

void GenericShooter_Assault::AnimExit() { SetAnimCount(kIdle); }

void GenericShooter_Assault::MakeReady() { Is_ReadyToFire = true; }

sc::Routine GenericShooter_Assault::setreload(float waitTime) {
  isreloading = true;
  canaim = false;
  co_await sc::Wait(waitTime);
  isreloading = false;
  canaim = true;
}

sc::Routine GenericShooter_Assault::deactivateShell(float waitTime) { return rifle::HideFor(clipShell, waitTime); }

sc::Routine GenericShooter_Assault::ejectshell(float waitTime) {
  return rifle::EjectShellAfter(shell, shellPos, waitTime);
}

void GenericShooter_Assault::SetZoom(bool Is_ZoomState) { Is_ZoomMode = Is_ZoomState; }

// Only sets the flag; Update then blocks fire and moves the rifle each frame until doNormal clears
// it.
void GenericShooter_Assault::doRetract() { retract = true; }

void GenericShooter_Assault::doNormal() {
  retract = false;
  onstart();
}

}  // namespace game
