#pragma once
// The player body of both kinds of mission (on child 0 of each rig, beside its character
// capsule): gravity and jumps through the capsule, the arms' "grounded", "speed" and "jump"
// parameters, footsteps, hit points, the keyboard walk of the desktop, and the scripted walk
// between assault wave positions (mb_AutoMove).
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace sc {
class Animator;
class AudioSource;
}  // namespace sc

namespace game {

class playercontroller : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  sc::Ref<sc::GameObject> mycamera;    // the look camera; its yaw orients the keyboard walk
  sc::Ref<sc::GameObject> weaponRoot;  // carries the arms' animator
  float speed = 4.0f;                  // keyboard walking speed
  float gravity = 20.0f;
  float jumpHeight = 2.0f;
  float jumpinterval = 1.5f;
  float dampTime = 2.0f;  // damping of the animator's "speed"
  std::vector<sc::AudioClipPtr> footSounds;
  sc::Ref<sc::AudioSource> myAudioSource;  // footsteps
  float hitpoints = 100.0f;                // destroyed at 0 or below
  bool running = false;   // read by the rifles; never set true
  bool canrun = true;     // written by the rifles (false while aiming)
  bool isenabled = true;  // free movement and gravity are applied
  bool mb_AutoMove = false;  // a scripted walk is in progress

  void Start() override;
  void FixedUpdate() override;

  void checknow();
  void Damage(float damage);

  const sc::Vector3& velocity() const { return moveDirection; }

 private:
  void PlayFootstep();

  sc::Ref<sc::GameObject> reference;
  float nextjump = 1.2f;
  float stepinterval = 0.0f;
  float nextstep = 1.0f;
  sc::Vector3 forward{0.0f, 0.0f, 1.0f};
  sc::Vector3 right{0.0f};
  sc::Vector3 moveDirection{0.0f};
  float _walkspeed = 6.0f;
  float horizontalSpeed_ = 0.0f;  // of the capsule's last move; 0 while resting
  sc::Vector3 restingAt_{0.0f};   // where the last move left the body
};

}  // namespace game
