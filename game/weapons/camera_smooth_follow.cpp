/*
 * Aims this object at a target and, in CP3 mode, also moves it after the target in physics steps.
 * SetCameraMovementStatus must switch it on first; until then both update methods do nothing. A
 * null target leaves the camera where it is.
 */
#include "game/weapons/camera_smooth_follow.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace game {

SC_DEFINE_METHODS(CameraSmoothFollow, sc::Component, SC_METHOD(CameraSmoothFollow, ChangeFOV),
                  SC_METHOD(CameraSmoothFollow, FOVChange));

void CameraSmoothFollow::Awake() { _instance = this; }

void CameraSmoothFollow::SetCameraMovementStatus(bool isMove, sc::GameObject* _target, eCameraMode mCameraMode) {
  // Each switch-on restarts the chase softly, even if it was already running.
  if (isMove) _fUpdateTime = 5.0f;
  mMode = mCameraMode;
  _RightLeftMovementVal = -0.25f;
  isCameraMovement = isMove;
  if (auto* cam = GetComponent<sc::Camera>()) cam->SetEnabled(isMove);
  target = _target;
}

void CameraSmoothFollow::Update() {
  if (isCameraMovement && target) transform().LookAt(target->transform());
}

void CameraSmoothFollow::FixedUpdate() {
  if (!isCameraMovement) return;
  if (mMode == eCameraMode::CP3) {
    if (!target) return;
    const float dt = sc::Time::fixedDeltaTime;
    const sc::Transform& t = target->transform();
    const sc::Vector3 chasePoint = t.position() + t.right() * _RightLeftMovementVal;
    // The stiffness rises toward 30 before it is used. With a 0.02 s step it goes from 5 to 7.5,
    // so the first move covers 0.15 of the gap and later ones approach 0.6.
    _fUpdateTime = sc::math::Lerp(_fUpdateTime, 30.0f, 5.0f * dt);
    transform().SetPosition(sc::math::Lerp(transform().position(), chasePoint, dt * _fUpdateTime));
    transform().LookAt(t.position());
  } else if (target) {
    transform().LookAt(target->transform());
  }
}

void CameraSmoothFollow::ChangeFOV() {
  sc::Tween::ValueTo(&gameObject(), 10.0f, 60.0f, {.time = 0.2f, .onUpdate = "FOVChange", .onUpdateTarget = this});
  sc::Tween::MoveAdd(&gameObject(), {0.0f, 0.0f, -15.0f}, {.time = 1.0f, .space = sc::Space::Self});
}

void CameraSmoothFollow::FOVChange(float val) {
  if (auto* cam = GetComponent<sc::Camera>()) cam->fieldOfView = val;
}

}  // namespace game
