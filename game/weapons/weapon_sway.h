#pragma once
// Tilts the weapon model (this object) against turns of the look camera, after animation.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace game {

class weaponSway : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  float maxrotate = 15.0f;  // tilt limit in hip view, degrees; a sixth of it while aiming
  float speed = 2.0f;
  float smooth = 0.3f;
  bool doaim = false;  // set by the rifle
  sc::Ref<sc::GameObject> myCamera;

  void Start() override;
  void LateUpdate() override;

  float xTilt() const { return Xtilt; }
  float yTilt() const { return Ytilt; }

 private:
  sc::Vector3 startAngles_{0.0f};   // the weapon's local Euler angles at start
  sc::Vector3 cameraAngles_{0.0f};  // the camera's Euler angles last frame
  float Xtilt = 0.0f;
  float Ytilt = 0.0f;
  float clamp = 0.0f;
};

}  // namespace game
