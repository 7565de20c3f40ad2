/*
 * Small stateless helpers that a rifle calls while firing, reloading and aiming. Ammunition counts
 * and camera fields are changed in place, and the two routines carry their own copies of what they
 * need across a wait. Missing objects are mostly tolerated by doing nothing.
 */
#include "game/weapons/rifle_mechanics.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace game::rifle {

int DrawReloadRounds(int& ammoToReload, int& ammo) {
  // With a reload size of 5 and 3 rounds in reserve, both the size and the result become 3 and the
  // reserve 0; the size stays 3 until the caller sets it again.
  ammoToReload = std::min(ammoToReload, ammo);
  ammo -= ammoToReload;
  return ammoToReload;
}

void EmitMuzzleFlash(sc::GameObject* muzzle) {
  if (!muzzle) return;
  for (sc::ParticleSystem* ps : muzzle->GetComponentsInChildren<sc::ParticleSystem>()) ps->Emit(1);
}

void PlayShotSound(sc::AudioSource* source, const sc::AudioClipPtr& clip) {
  if (!source) return;
  source->SetClip(clip);
  source->SetPitch(0.98f + 0.1f * sc::Random::value());
  source->Play();
}

void PlayFromTime(sc::AudioSource* source, const sc::AudioClipPtr& clip, float atSeconds) {
  if (!source) return;
  source->SetClip(clip);
  source->SetLoop(false);
  source->SetVolume(1.0f);
  source->SetTime(atSeconds);
  source->Play();
}

sc::GameObject* EjectShell(const sc::Prefab& shell, const sc::GameObject* at) {
  if (!shell || !at) return nullptr;
  sc::GameObject* copy = sc::Instantiate(shell, at->transform().position(), at->transform().rotation());
  if (!copy) return nullptr;
  if (auto* body = copy->GetComponent<sc::Rigidbody>()) {
    body->AddRelativeForce({20.0f, 80.0f, 0.0f}, sc::ForceMode::Force);
    body->AddRelativeTorque({35.0f, 45.0f, 0.0f}, sc::ForceMode::Force);
  }
  return copy;
}

// The parameters are taken by value because references could dangle once the routine suspends. If
// the object is gone after the wait, EjectShell gets null and throws nothing.
sc::Routine EjectShellAfter(sc::Prefab shell, sc::Ref<sc::GameObject> at, float seconds) {
  co_await sc::Wait(seconds);
  EjectShell(shell, at.get());
}

sc::Routine HideFor(sc::Ref<sc::GameObject> obj, float seconds) {
  if (obj) obj->SetActive(false);
  co_await sc::Wait(seconds);
  // Tested again because the object may have been destroyed during the wait.
  if (obj) obj->SetActive(true);
}

bool ClickEmpty(sc::AudioSource* source, const sc::AudioClipPtr& emptySound) {
  if (!sc::Input::GetButtonDown("Fire1")) return false;
  if (source && emptySound) source->PlayOneShot(emptySound);
  return true;
}

// Each step covers a share of the remaining gap, so the movement slows near the target: from 60
// toward 20 with dt 0.02, the main camera goes to 56, then 52.4.
void ApproachFieldsOfView(sc::Camera* weaponCamera, float mainTarget, float weaponTarget, float dt) {
  if (sc::Camera* mainCamera = sc::Camera::main())
    mainCamera->fieldOfView = sc::math::Lerp(mainCamera->fieldOfView, mainTarget, 5.0f * dt);
  if (weaponCamera) weaponCamera->fieldOfView = sc::math::Lerp(weaponCamera->fieldOfView, weaponTarget, 2.0f * dt);
}

void MoveTowardPose(sc::Transform& model, const sc::Vector3& pose, float maxStep) {
  model.SetLocalPosition(sc::math::MoveTowards(model.localPosition(), pose, maxStep));
}

void SetRenderersEnabled(const std::vector<sc::Ref<sc::GameObject>>& objects, bool on) {
  for (const auto& obj : objects)
    if (obj)
      if (auto* r = obj->GetComponent<sc::Renderer>()) r->SetEnabled(on);
}

}  // namespace game::rifle
