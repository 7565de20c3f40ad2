#pragma once
// The raptor's body controller, on the model's root beside its Animator, AudioSource and
// Rigidbody. Each frame it reads which layer-0 states play ("Rap|Walk", "Rap|Run", ...) and from
// that moves and turns the body and plays frame sounds; after the animation it bends the spine,
// neck, head, tail and arms, keeps the body on the ground (layer 8) and applies skins, level of
// detail and size. With AI off it also drives "State", "Idle" and "Attack" from the keyboard and
// pointer (the creature viewer); with AI on it leaves them to whoever drives the creature.
//
// Movement is per frame, not per second: a forward speed v moves v × scale × animation speed
// along the body's forward axis each frame. A frame in which the animation does not run (its
// Animator switched off, or game time standing still) moves, sounds and bends nothing.
#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "game/creatures/body_controller.h"

namespace sc {
class Animator;
class AudioSource;
class Rigidbody;
class Transform;
}  // namespace sc

namespace game {

class rap_cs : public BodyController {
 public:
  sc::AudioClipPtr Smallstep, Smallsplash, Swallow, Sniff1, Bite, Rap1, Rap2, Rap3, Rap4, Rap5, Rap6;
  float Health = 100.0f;  // not read by the controller

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerStay(sc::Collider& other) override;
  void OnTriggerExit(sc::Collider& other) override;

  // Read-back for tools and tests.
  float forwardSpeed() const { return velZ; }
  float verticalSpeed() const { return velY; }
  float turnRate() const { return ang; }
  float lookYaw() const { return spineYaw; }
  float lookPitch() const { return spinePitch; }
  float lean() const { return balance; }
  int frameIndex() const { return static_cast<int>(animcount); }
  bool inWater() const { return onwater; }
  bool deathSoundsDone() const { return isdead; }

 private:
  void ReadInput();
  void Move();
  void PlayFrameSounds();
  void Bend();
  void FollowGround();

  std::array<sc::Transform*, 6> Spine{};
  std::array<sc::Transform*, 4> Neck{};
  sc::Transform* Head = nullptr;
  std::array<sc::Transform*, 12> Tail{};
  sc::Transform* Arm1 = nullptr;
  sc::Transform* Arm2 = nullptr;
  float spineYaw = 0.0f, spinePitch = 0.0f, spineRoll = 0.0f;
  float balance = 0.0f;
  float ang = 0.0f;
  float velY = 0.0f, velZ = 0.0f;
  float animcount = 0.0f;
  bool reset = false;
  bool soundplayed = false;
  bool onwater = false;
  bool isdead = false;
  sc::Animator* anim = nullptr;
  sc::AudioSource* source = nullptr;
  sc::Rigidbody* rg = nullptr;
  bool ready_ = false;  // every bone and component was found
};

}  // namespace game
