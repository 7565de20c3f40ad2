#include "game/weapons/playercontroller.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"

namespace game {

SC_DEFINE_METHODS(playercontroller, sc::Component, SC_METHOD(playercontroller, checknow),
                  SC_METHOD(playercontroller, Damage));

namespace {

constexpr float kReferenceDelay = 0.2f;
constexpr float kAnimDampStep = 0.2f;  // the time step the "speed" damping is taken over
constexpr float kStepsPerUnit = 3.0f;  // footstep interval = 3 / speed
constexpr float kFootstepMinSpeed = 0.5f;
constexpr float kTopWalkSpeed = 8.0f;
constexpr float kWalkSpeedRise = 4.5f;

// The arms' state machine need not have every parameter of the body (the sniper arms have no "jump").
void SetBool(sc::Animator* a, const char* name, bool v) {
  if (a && a->HasParameter(name)) a->SetBool(name, v);
}
void SetDampedFloat(sc::Animator* a, const char* name, float v, float dampTime) {
  if (a && a->HasParameter(name)) a->SetFloat(name, v, dampTime, kAnimDampStep);
}

}  // namespace

void playercontroller::Start() { Invoke("checknow", kReferenceDelay); }

void playercontroller::checknow() {
  if (!reference) reference = sc::GameObject::Create("reference", &gameObject());
}

void playercontroller::Damage(float damage) { hitpoints -= damage; }

void playercontroller::FixedUpdate() {
  if (!reference) return;
  const float dt = sc::Time::fixedDeltaTime;
  const float now = sc::Time::time;

  // 1-2. The walk frame from the look camera's yaw, and the keyboard's wish (0 on the device).
  const sc::Transform& view = mycamera ? mycamera->transform() : transform();
  sc::Transform& frame = reference->transform();
  frame.SetRotation(sc::math::Euler(0.0f, view.eulerAngles().y, 0.0f));
  forward = frame.forward();
  right = {forward.z, 0.0f, -forward.x};
  const sc::Vector3 wanted = right * sc::Input::GetAxis("Horizontal") + forward * sc::Input::GetAxis("Vertical");
  sc::Animator* animator = weaponRoot ? weaponRoot->GetComponent<sc::Animator>() : nullptr;

  // 3.
  if (hitpoints <= 0.0f) {
    sc::Destroy(&gameObject());
    return;
  }

  auto* capsule = GetComponent<sc::CharacterController>();
  // 4. Free movement and gravity.
  if (isenabled) {
    if (capsule) capsule->SetEnabled(true);
    const float m = horizontalSpeed_;
    const bool grounded = capsule && capsule->isGrounded();
    SetBool(animator, "grounded", grounded);
    stepinterval = m > 0.0f ? kStepsPerUnit / m : 0.0f;
    SetDampedFloat(animator, "speed", m, dampTime);
    if (grounded) {
      if (sc::Input::GetButton("Jump") && now > nextjump) {
        moveDirection.y = jumpHeight;
        nextjump = now + jumpinterval;
        SetBool(animator, "jump", true);
      } else {
        SetBool(animator, "jump", false);
      }
      if (m >= kFootstepMinSpeed && !(myAudioSource && myAudioSource->isPlaying()) && now > nextstep) {
        nextstep = now + stepinterval;
        PlayFootstep();
      }
    } else {
      moveDirection.y -= gravity * dt;
      nextjump = now + jumpinterval;
    }
    moveDirection.x = wanted.x * speed;
    moveDirection.z = wanted.z * speed;
    running = false;
    // A body standing on the ground with nothing to do stays put without a Move: Move would push
    // it out of whatever lies in its capsule, such as a spent shell thrown from the scope pose,
    // and a sniper would creep off the stand shot by shot.
    const bool resting = grounded && moveDirection.x == 0.0f && moveDirection.z == 0.0f && moveDirection.y <= 0.0f &&
                         transform().position() == restingAt_;
    horizontalSpeed_ = 0.0f;
    if (capsule && capsule->enabled() && !resting) {
      capsule->Move(moveDirection * dt);
      const sc::Vector3 v = capsule->velocity();
      horizontalSpeed_ = sc::math::Magnitude(sc::Vector3(v.x, 0.0f, v.z));
      restingAt_ = transform().position();
    }
  }

  // 5. Outside a scripted walk the capsule rests; during one it drives the walking animation.
  if (!mb_AutoMove) {
    if (capsule) capsule->SetEnabled(false);
    return;
  }
  if (capsule) capsule->SetEnabled(true);
  if (_walkspeed < kTopWalkSpeed) _walkspeed += kWalkSpeedRise * dt;
  SetDampedFloat(animator, "speed", _walkspeed, dampTime);
  if (_walkspeed >= kFootstepMinSpeed && !(myAudioSource && myAudioSource->isPlaying()) && now > nextstep) {
    stepinterval = kStepsPerUnit / _walkspeed;
    nextstep = now + stepinterval;
    PlayFootstep();
  }
}

void playercontroller::PlayFootstep() {
  if (!myAudioSource || footSounds.empty()) return;
  // Looks only: drawn from the effects stream, so the gameplay stream stays as it was.
  const int n = static_cast<int>(footSounds.size());
  const int pick = std::min(n - 1, static_cast<int>(sc::Random::EffectRange(0.0f, static_cast<float>(n))));
  myAudioSource->SetClip(footSounds[static_cast<size_t>(pick)]);
  myAudioSource->SetPitch(0.98f + 0.1f * sc::Random::EffectRange(0.0f, 1.0f));
  myAudioSource->Play();
}

}  // namespace game
