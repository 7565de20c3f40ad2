#pragma once
// The ankylosaurus's body controller, of the raptor controller's family (rap_cs.h) with these
// differences: no sounds of its own (its frame cues only draw a new pitch for the AudioSource),
// no vertical speed and no arms; a Jaw node declared and never looked up; three spine bones and
// six tail bones; a walk step that runs twice per frame with AI on; the body snapped to the
// ground every frame and sliding on slopes past 10°; skins, level of detail and triangle count
// carried but never applied; rigid-body mass 20 × scale.
#include <array>

#include "game/creatures/body_controller.h"

namespace sc {
class Animator;
class AudioSource;
class Rigidbody;
class Transform;
}  // namespace sc

namespace game {

class anky_csDino : public BodyController {
 public:
  float Health = 100.0f;  // not read by the controller

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerStay(sc::Collider& other) override;
  void OnTriggerExit(sc::Collider& other) override;

  // Read-back for tools and tests.
  float forwardSpeed() const { return velZ; }
  float turnRate() const { return ang; }
  float lookYaw() const { return spineYaw; }
  float lean() const { return balance; }
  bool inWater() const { return onwater; }

 private:
  void ReadInput();
  void WalkStep();
  void Move();
  void DrawPitchCues();
  void Bend();
  void SnapToGround();

  std::array<sc::Transform*, 3> Spine{};
  std::array<sc::Transform*, 4> Neck{};
  sc::Transform* Head = nullptr;
  sc::Transform* Jaw = nullptr;  // declared, never looked up
  std::array<sc::Transform*, 6> Tail{};
  float spineYaw = 0.0f, spinePitch = 0.0f, spineRoll = 0.0f;
  float balance = 0.0f;
  float ang = 0.0f;
  float velZ = 0.0f;
  float animcount = 0.0f;
  bool reset = false;
  bool soundplayed = false;
  bool onwater = false;
  bool isdead = false;
  sc::Animator* anim = nullptr;
  sc::AudioSource* source = nullptr;
  sc::Rigidbody* rg = nullptr;
  bool ready_ = false;
};

}  // namespace game
