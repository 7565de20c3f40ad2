#pragma once
// Shakes the player's view by shaking the local position of a target object (normally the rig
// that carries the camera) with one of eight fixed profiles. After each request further
// requests are ignored for one second.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace game {

class CamShakeEffect : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  struct Profile {
    sc::Vector3 amplitude;
    float time;
  };
  // Profiles 1 to 8, at index 0 to 7.
  static const Profile kProfiles[8];

  static inline sc::Ref<CamShakeEffect> myScript;
  sc::Ref<sc::GameObject> TargetPlayer;
  bool Is_ReadyToShake = true;

  void Awake() override;

  // Shakes with profile Count (1 to 8; others shake nothing) unless cooling down, then cools
  // down for one second either way.
  void CallEffect(int Count);
  void MakeReady();
  // Each shakes with its profile at once, without the cool-down check.
  void ShakeEffect1();
  void ShakeEffect2();
  void ShakeEffect3();
  void ShakeEffect4();
  void ShakeEffect5();
  void ShakeEffect6();
  void ShakeEffect7();
  void ShakeEffect8();

 private:
  void Shake(int Count);
};

}  // namespace game
