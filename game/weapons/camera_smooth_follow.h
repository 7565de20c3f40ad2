#pragma once
// The bullet camera's chase camera (one per sniper scene): stands and looks at its target, or
// chases it from slightly to its left; widens and pulls back when the bullet arrives.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class CameraSmoothFollow : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  enum class eCameraMode : int { MoveCamera = 0, CP3 = 1, RotationCamera = 2 };

  static inline sc::Ref<CameraSmoothFollow> _instance;
  eCameraMode mMode = eCameraMode::MoveCamera;
  sc::Ref<sc::GameObject> target;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  // Switches the chase on or off (the camera component on this object follows), with its target
  // and follow style.
  void SetCameraMovementStatus(bool isMove, sc::GameObject* _target, eCameraMode mCameraMode);
  // Field of view 10 -> 60 over 0.2 s, and 15 units back along the camera's own z over 1 s.
  void ChangeFOV();
  void FOVChange(float val);

  bool chasing() const { return isCameraMovement; }
  float chaseStiffness() const { return _fUpdateTime; }

 private:
  bool isCameraMovement = false;
  float _fUpdateTime = 0.0f;
  float _RightLeftMovementVal = -0.25f;
};

}  // namespace game
