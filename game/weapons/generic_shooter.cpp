/*
 * Runs a sniper rifle: aiming, firing, reloading and launching the visible bullet. Update first
 * works out whether firing is possible, then picks the lowered, scope or hip pose, handles an
 * empty magazine and fires last. A shot closes Is_ReadyShoot until OnShoot opens it again. A
 * reload is guarded by canreload, set when the magazine runs empty, and by isreloading, which
 * covers its duration. CreateBullet holds the weapon in its in-flight state and hands the view to
 * the chase camera in two stages.
 */
#include "game/weapons/generic_shooter.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/slider.h"
#include "game/flow/sound_manager.h"
#include "game/profile/static_variables.h"
#include "game/weapons/bullet_control.h"
#include "game/weapons/camera_smooth_follow.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/rifle_mechanics.h"
#include "game/weapons/weapon_sway.h"
#include "game/weapons/zoom_slider.h"

namespace game {

SC_DEFINE_METHODS(genericShooter, sc::Component, SC_METHOD(genericShooter, CheckFire),
                  SC_METHOD(genericShooter, fire), SC_METHOD(genericShooter, OnShoot),
                  SC_METHOD(genericShooter, reload), SC_METHOD(genericShooter, SetZoom),
                  SC_METHOD(genericShooter, doRetract), SC_METHOD(genericShooter, doNormal),
                  SC_METHOD(genericShooter, onstart), SC_METHOD(genericShooter, CreateBullet),
                  SC_METHOD(genericShooter, SetToMoveCamera), SC_METHOD(genericShooter, ejectshell),
                  SC_METHOD(genericShooter, deactivateShell), SC_METHOD(genericShooter, setreload));

namespace {

constexpr float kVisibilityDelay = 0.05f;
constexpr float kHandOverDelay = 0.75f;
constexpr float kChaseStartFieldOfView = 10.0f;

// A missing clip counts as 0 s, so a reload without one has no time to wait.
float LengthOf(const sc::ClipPtr& clip) { return clip ? clip->length() : 0.0f; }

}  // namespace

void genericShooter::Awake() { myScript = this; }

void genericShooter::Start() {
  if (sc::Animation* anim = clipPlayer()) anim->Stop();
  onstart();
}

sc::Animation* genericShooter::clipPlayer() const { return GetComponent<sc::Animation>(); }

void genericShooter::onstart() {
  if (myAudioSource) myAudioSource->Stop();
  if (fireAudioSource) fireAudioSource->Stop();
  retract = false;
  if (weaponRoot)
    if (auto* arms = weaponRoot->GetComponent<sc::Animator>()) arms->SetBool("twohanded", twohanded);
  if (rayfirer)
    if (auto* ray = rayfirer->GetComponent<raycastfire>()) {
      ray->inaccuracy = inaccuracy;
      ray->projectilecount = projectilecount;
    }
  // The clip must stop before reload is called, because reload refuses to start while one is
  // playing.
  sc::Animation* anim = clipPlayer();
  if (anim) anim->Stop();
  // A reload cut short by lowering the rifle resumes here, from the frame and audioTime that
  // Update last saved.
  if (isreloading) {
    reload();
    return;
  }
  if (clipShell) clipShell->SetActive(true);
  if (myAudioSource) rifle::PlayFromTime(myAudioSource.get(), readySound, 0.0f);
  if (anim && readyAnim) anim->Play(readyAnim->name());
  canfire = true;
}

void genericShooter::Update() {
  const float dt = sc::Time::deltaTime;
  sc::Animation* anim = clipPlayer();

  // Saved each frame so that reload can continue the sound and the clip from these points.
  audioTime = myAudioSource ? myAudioSource->time() : 0.0f;
  const sc::AnimationState* reloadState = anim && reloadAnim ? anim->State(reloadAnim->name()) : nullptr;
  frame = reloadState ? reloadState->normalizedTime() : 0.0f;

  // Works toward the targets chosen in the previous frame, since the poses below set the new ones.
  rifle::ApproachFieldsOfView(weaponcamera.get(), nextField, weaponnextfield, dt);

  playercontroller* body = player ? player->GetComponent<playercontroller>() : nullptr;
  // Recomputed each frame; the later steps of Update can only take it away.
  canfire = !(body && body->running);

  if (retract) {
    // Lowered: the retracted pose takes the place of the scope and hip poses.
    canfire = false;
    rifle::MoveTowardPose(transform(), retractPos, 5.0f * dt);
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    scopeView_ = false;
  } else {
    if (ZoomSliderValue() >= 1.0f) {
      // A pending reload keeps the scope down even with the slider up. Once setreload clears
      // canreload and restores canaim, the scope comes back by itself.
      Is_ZoomMode = !canreload;
      scopeView_ = !canreload && canaim;
    } else {
      Is_ZoomMode = false;
      scopeView_ = false;
    }
    if (scopeView_) {
      ApplyScopeView();
      rifle::MoveTowardPose(transform(), aimposition, speed * dt);
    } else {
      ApplyHipView();
      rifle::MoveTowardPose(transform(), normalposition, speed * dt);
    }
    if (body) body->canrun = !scopeView_;
  }

  // This retries every frame: reload returns early while the fire clip plays, so the reload begins
  // on the first frame after that clip ends.
  if (currentammo <= 0) {
    if (ammo > 0) {
      if (!isBulletMoving) reload();
    } else {
      canfire = false;
      canreload = false;
      if (!rifle::ClickEmpty(myAudioSource.get(), emptySound)) {
        canreload = true;
        Is_ZoomMode = false;
      }
    }
  }

  // Desktop shortcut; like the held button it waits while a bullet is in flight.
  if (sc::Input::GetKeyDown(sc::KeyCode::F) && canfire && !isreloading && !isBulletMoving) fire();
  if (Is_Fire && Is_ReadyShoot) fire();
}

float genericShooter::ZoomSliderValue() const {
  const ZoomSlider* zoom = ZoomSlider::myScript.get();
  return zoom ? zoom->value() : 0.0f;
}

void genericShooter::ApplyScopeView() {
  inaccuracy = spreadAim;
  if (auto* sway = GetComponent<weaponSway>()) sway->doaim = true;
  // While a bullet is in flight the rifle is shown instead of the scope overlay, though the aimed
  // pose and field of view stay.
  if (isBulletMoving)
    RequestVisibility(true, false);
  else
    RequestVisibility(false, true);
  nextField = aimFOV;
  weaponnextfield = weaponaimFOV;
}

void genericShooter::ApplyHipView() {
  inaccuracy = spreadNormal;
  if (auto* sway = GetComponent<weaponSway>()) sway->doaim = false;
  RequestVisibility(true, false);
  nextField = normalFOV;
  weaponnextfield = weaponnormalFOV;
}

// Called every frame by the two view methods, so it starts a coroutine only when the wanted state
// changes. All requests wait the same 0.05 s.
void genericShooter::RequestVisibility(bool rifleShown, bool scopeShown) {
  if (visibilityRequested_ && requestedRifle_ == rifleShown && requestedScope_ == scopeShown) return;
  visibilityRequested_ = true;
  requestedRifle_ = rifleShown;
  requestedScope_ = scopeShown;
  StartCoroutine(CamSwitching(rifleShown, scopeShown));
}

sc::Routine genericShooter::CamSwitching(bool Is_CamState, bool Is_ScopeState) {
  co_await sc::Wait(kVisibilityDelay);
  rifle::SetRenderersEnabled(GunMesh, Is_CamState);
  if (Hands)
    if (auto* arms = Hands->GetComponentInChildren<sc::SkinnedMeshRenderer>(true)) arms->SetEnabled(Is_CamState);
  if (Scope) Scope->SetActive(Is_ScopeState);
}

// Keeps the button state for Update, which fires whenever Is_ReadyShoot is open; a held button
// thus repeats shots about DelayForShoot apart until the magazine is empty.
void genericShooter::CheckFire(bool Is_FireInput) {
  if (canfire && !isreloading) Is_Fire = Is_FireInput;
}

void genericShooter::fire() {
  // An empty magazine has nothing to fire (the key shortcut or a message may still ask).
  if (currentammo <= 0) return;
  Is_ReadyShoot = false;
  // Scheduled before rayfirer gets its message, so a CreateBullet call made during that message
  // finds the timer pending and can cancel it.
  Invoke("OnShoot", DelayForShoot);
  rifle::EmitMuzzleFlash(muzzle.get());
  if (rayfirer) rayfirer->SendMessage("fire");
  rifle::PlayShotSound(fireAudioSource.get(), fireSound);
  if (sc::Animation* anim = clipPlayer(); anim && fireAnim) {
    if (sc::AnimationState* state = anim->State(fireAnim->name())) state->speed = fireAnimSpeed;
    anim->Play(fireAnim->name());
  }
  currentammo -= 1;
  StartCoroutine(ejectshell(shellejectdelay));
  // The last round drops the held trigger, so firing does not resume by itself after the reload.
  // The reload call here usually meets the fire clip still playing and leaves the start to Update.
  if (currentammo <= 0) {
    Is_Fire = false;
    canreload = true;
    reload();
    Is_ZoomMode = false;
    sc::Log::Debug("Reloading Here");
  }
}

void genericShooter::OnShoot() {
  isBulletMoving = false;
  Is_ReadyShoot = true;
}

void genericShooter::reload() {
  sc::Animation* anim = clipPlayer();
  if ((anim && anim->isPlaying()) || !canreload) return;
  if (StaticVariables::mi_Selected_Sniper == 1 && !_bShowZoom) {
    // Returns the slider to 0, which ends the scope view, and releases its hold, which would
    // otherwise keep the look camera from turning.
    if (ZoomSlider* zoom = ZoomSlider::myScript.get()) {
      if (sc::Slider* s = zoom->slider()) s->SetValue(0.0f);
      zoom->Is_AtSlider = false;
    }
    sc::Log::Debug("------------------ ZOOM ::: {}", Is_ZoomMode);
  }
  const float length = LengthOf(reloadAnim);
  // Frame is the part already played. For a 3 s clip at frame 0.4, done is 1.2 s: 1.8 s of reload
  // remain, and deactivateShell gets 1.5 - 1.2 = 0.3 s.
  const float done = length * frame;
  StartCoroutine(setreload(length - done));
  StartCoroutine(deactivateShell(0.5f * length - done));
  rifle::PlayFromTime(myAudioSource.get(), reloadSound, audioTime);
  if (anim && reloadAnim) {
    if (sc::AnimationState* state = anim->State(reloadAnim->name())) state->time = done;
    anim->Play(reloadAnim->name());
  }
  // The rounds count from the start of the reload, which stops Update from asking again;
  // isreloading is what holds back the trigger until the end.
  currentammo += rifle::DrawReloadRounds(ammoToReload, ammo);
}

// Clearing canreload at the end allows no further reload until a magazine runs empty again.
sc::Routine genericShooter::setreload(float waitTime) {
  isreloading = true;
  canaim = false;
  co_await sc::Wait(waitTime);
  canaim = true;
  isreloading = false;
  canreload = false;
}

sc::Routine genericShooter::deactivateShell(float waitTime) { return rifle::HideFor(clipShell, waitTime); }

sc::Routine genericShooter::ejectshell(float waitTime) { return rifle::EjectShellAfter(shell, shellPos, waitTime); }

void genericShooter::SetZoom(bool Is_ZoomState) { Is_ZoomMode = Is_ZoomState; }

void genericShooter::doRetract() { retract = true; }

void genericShooter::doNormal() {
  retract = false;
  onstart();
}

// Starts the first stage: the bullet moves slowly under the rifle's holder while the chase camera
// stands at CameraPosition[0] and watches it. Without a bullet the view still switches, but with
// no target.
void genericShooter::CreateBullet(sc::Vector3 posToMove) {
  isBulletMoving = true;
  sc::GameObject* bullet = nullptr;
  if (Bullet && BulletPosition) {
    sc::Transform& start = BulletPosition->transform();
    bullet = sc::Instantiate(Bullet, start.position(), sc::math::kIdentity);
  }
  if (bullet) {
    if (sc::Transform* holder = BulletPosition->transform().parent()) bullet->transform().SetParent(holder, true);
    if (auto* control = bullet->GetComponent<BulletControl>()) {
      // Target and speed are set before SetActive, so they are in place when the bullet is
      // activated.
      control->_posToMove = posToMove;
      control->isMoveBullet = true;
      control->_speed = 3.0f;
    }
    bullet->SetActive(true);
  } else {
    sc::Log::Error("genericShooter: no bullet template or bullet position for the bullet camera");
  }
  // Without this the shot timer would clear isBulletMoving and reopen Is_ReadyShoot in mid-flight.
  // Both now wait for another OnShoot call.
  CancelInvoke("OnShoot");

  CameraSmoothFollow* chase = CameraSmoothFollow::_instance.get();
  if (chase) {
    if (!CameraPosition.empty() && CameraPosition[0]) {
      const sc::Transform& at = CameraPosition[0]->transform();
      chase->transform().SetPositionAndRotation(at.position(), at.rotation());
    }
    if (auto* cam = chase->GetComponent<sc::Camera>()) cam->fieldOfView = kChaseStartFieldOfView;
  }
  obj_BullettoFollow = bullet;
  if (chase) chase->SetCameraMovementStatus(true, bullet, CameraSmoothFollow::eCameraMode::MoveCamera);
  if (Sound_Manager* sounds = Sound_Manager::_instance.get()) {
    sounds->Stop_AllSounds();
    if (sounds->Sound_BulletMove) sounds->Sound_BulletMove->Play();
  }
  Invoke("SetToMoveCamera", kHandOverDelay);
}

// Second stage, 0.75 s after launch; it does nothing if the bullet is already gone. Detaching
// keeps the bullet's world position but frees it from the rifle's movement, and the new status
// call restarts the chase at its softest.
void genericShooter::SetToMoveCamera() {
  sc::GameObject* bullet = obj_BullettoFollow.get();
  if (!bullet) return;
  bullet->transform().SetParent(nullptr, true);
  if (auto* control = bullet->GetComponent<BulletControl>()) control->_speed = 100.0f;
  if (CameraSmoothFollow* chase = CameraSmoothFollow::_instance.get())
    chase->SetCameraMovementStatus(true, bullet, CameraSmoothFollow::eCameraMode::CP3);
}

}  // namespace game
