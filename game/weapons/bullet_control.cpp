/*
 * Flies the visible bullet to a chosen point and delivers the hit there. FixedUpdate moves it
 * until it is close enough, or a trigger contact comes first; both lead to OnHitWithAI, which acts
 * once. That stops the flight, restores normal time, hides the bullet and lets OnHitTarget apply
 * the damage. The object itself stays alive for a while, so that the effects and the camera can
 * finish before DestroyAfterDelay removes it.
 */
#include "game/weapons/bullet_control.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/flow/sound_manager.h"
#include "game/hud/fade_in_out.h"
#include "game/weapons/camera_smooth_follow.h"
#include "game/weapons/creature_freeze.h"
#include "game/weapons/generic_shooter.h"
#include "game/weapons/hit_classification.h"
#include "game/weapons/raycastfire.h"

namespace game {

SC_DEFINE_METHODS(BulletControl, sc::Component, SC_METHOD(BulletControl, DisableMeshRenderer),
                  SC_METHOD(BulletControl, DestroyAfterDelay), SC_METHOD(BulletControl, SetTimescale));

namespace {

constexpr float kArrivalDistance = 1.0f;
constexpr float kSpinDegreesPerSecond = 1000.0f;
constexpr float kBulletDamage = 100.0f;
constexpr float kFadeDelay = 0.8f;
constexpr float kEndDelay = 1.5f;
constexpr float kDestroyDelay = 0.1f;

}  // namespace

// The blood effect stays hidden until OnHitTarget switches it on.
void BulletControl::OnEnable() { SetActive(mg_BldParticle, false); }

void BulletControl::FixedUpdate() {
  if (!isMoveBullet) return;
  const float dt = sc::Time::fixedDeltaTime;
  sc::Transform& t = transform();
  // The speed closes a fraction dt of its gap to _speed on each step: with dt 0.02, from 0 towards
  // 100 it goes to 2, then to 3.96.
  _OriginalMovementSpeed = sc::math::Lerp(_OriginalMovementSpeed, _speed, dt);
  // The last step lands on the hit point instead of passing it.
  t.SetPosition(sc::math::MoveTowards(t.position(), _posToMove, dt * _OriginalMovementSpeed));
  t.LookAt(_posToMove);
  if (_bulletMesh) _bulletMesh->transform().Rotate(sc::Vector3(0.0f, kSpinDegreesPerSecond * dt, 0.0f), sc::Space::Self);
  // Coming within 1 unit counts as arrival even without a trigger contact. The collider then comes
  // from the shot's own record and may be null, which OnHitTarget handles.
  if (sc::math::Distance(t.position(), _posToMove) < kArrivalDistance && !onHit) {
    raycastfire* shot = raycastfire::_instance.get();
    OnHitWithAI(shot ? shot->hitCollider() : nullptr);
  }
}

void BulletControl::OnTriggerEnter(sc::Collider& other) {
  if (!onHit) OnHitWithAI(&other);
}

void BulletControl::OnHitWithAI(sc::Collider* col) {
  // Arrival and a trigger contact can both report the same hit; the flag is set before anything
  // else so that damage is applied once.
  if (onHit) return;
  onHit = true;
  sc::Log::Debug("-- Bullet Destroyed--");
  SetActive(_gParticeObj, false);
  isMoveBullet = false;
  sc::Time::timeScale = 1.0f;
  DisableMeshRenderer();
  CameraSmoothFollow* chase = CameraSmoothFollow::_instance.get();
  // The chase camera is given this object, which is why only the bullet's visuals are hidden above
  // and its destruction waits.
  if (chase) chase->SetCameraMovementStatus(true, &gameObject(), CameraSmoothFollow::eCameraMode::MoveCamera);
  OnHitTarget(col);
  SetCreatureAnimationsEnabled(true);
  // The fade outlives the bullet (destroyed 1.6 s after arrival, the fade ends 1.95 s after), so
  // it runs on the fade component itself whenever that can run routines.
  if (FadeInOut* fade = FadeInOut::_instance.get()) {
    sc::Component& runner = fade->isActiveAndEnabled() ? static_cast<sc::Component&>(*fade) : *this;
    runner.StartCoroutine(fade->Call_Fade(kFadeDelay));
  }
  Invoke("DestroyAfterDelay", kEndDelay);
}

void BulletControl::OnHitTarget(sc::Collider* col) {
  if (CameraSmoothFollow* chase = CameraSmoothFollow::_instance.get()) chase->ChangeFOV();
  SetActive(mg_BldParticle, true);
  SetActive(mg_FireTail, false);
  raycastfire* shot = raycastfire::_instance.get();
  // The collider decides which creature was hit; only without one is the creature recorded by the
  // shot used. Both may give null, and then no damage is applied.
  DinoBehaviourHandler* creature = col ? hits::CreatureOf(col) : shot ? shot->hitCreature() : nullptr;
  if (creature) {
    // A collider sits somewhere below the animator, so the search goes up from it; without a
    // collider it goes down from the creature. The animator is switched on before the damage so
    // that the creature can react to it.
    sc::Animator* animator = col ? col->gameObject().GetComponentInParent<sc::Animator>()
                                 : creature->gameObject().GetComponentInChildren<sc::Animator>(true);
    if (animator) animator->SetEnabled(true);
    const std::string tag = col ? col->gameObject().tag() : std::string();
    bool applied = false;
    // The calls below are independent tests, not a chain: a tag holding two of the words applies
    // 100 damage for each. The applied flag records whether at least one matched.
    auto apply = [&](const char* word, ShotKind kind) {
      if (!hits::Contains(tag, word)) return;
      creature->Apply_Damage(kBulletDamage, kind);
      applied = true;
    };
    apply("Head", DinoBehaviourHandler::kShotHead);
    apply("Brain", DinoBehaviourHandler::kShotBrain);
    if (hits::Contains(tag, "Heart")) sc::Log::Debug("------------ HEART");
    apply("Heart", DinoBehaviourHandler::kShotHeart);
    apply("Lungs", DinoBehaviourHandler::kShotLung);
    apply("Body", DinoBehaviourHandler::kShotBulletBody);
    // A creature's last, killing hit on a part no tag names (a weak point already gone, a
    // flier's body) still ends it when the bullet arrives.
    if (!applied) creature->Apply_Damage(kBulletDamage, DinoBehaviourHandler::kShotBulletBody);
    if (genericShooter* rifle = genericShooter::myScript.get()) rifle->_bShowZoom = false;
  }
  sc::Log::Debug("On Hit");
  if (Sound_Manager* sounds = Sound_Manager::_instance.get())
    if (sounds->Sound_BloodSplit) sounds->Sound_BloodSplit->Play();
  // Runs for a miss as well, since it stands outside the creature branch.
  if (genericShooter* rifle = genericShooter::myScript.get()) rifle->OnShoot();
}

// Hides both the renderer on this object and the separate bullet mesh, while the object stays
// active to run its delayed calls.
void BulletControl::DisableMeshRenderer() {
  if (auto* r = GetComponent<sc::Renderer>()) r->SetEnabled(false);
  SetActive(_bulletMesh, false);
}

void BulletControl::DestroyAfterDelay() {
  // The camera lets go of the bullet before the object is destroyed, so it is not left following a
  // target that is gone.
  if (CameraSmoothFollow* chase = CameraSmoothFollow::_instance.get())
    chase->SetCameraMovementStatus(false, nullptr, CameraSmoothFollow::eCameraMode::CP3);
  sc::Destroy(&gameObject(), kDestroyDelay);
}

void BulletControl::SetTimescale() { sc::Time::timeScale = 1.0f; }

}  // namespace game
