/*
 * Turns drags into a smoothed camera rotation and moves the field of view toward a shared target.
 * Each frame Look runs in a fixed order: lock test, field of view, slider hold, subclass hook,
 * drag, drift, smoothing. The drag code writes only the targets rotationX and rotationY;
 * ApplyRotation alone carries them to the transform during play. Subclasses change the lock, the
 * hook and the drag formulas and keep the order.
 */
#include "game/weapons/camera_controller.h"

#include <cmath>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/game_manager.h"
#include "game/profile/game_var.h"
#include "game/profile/static_variables.h"
#include "game/weapons/look_drag_input.h"
#include "game/weapons/zoom_script.h"
#include "game/weapons/zoom_slider.h"

namespace game {

SC_DEFINE_METHODS(CameraController, sc::Component, SC_METHOD(CameraController, SetFieldOfView),
                  SC_METHOD(CameraController, SetTouchPosition), SC_METHOD(CameraController, ButtonEventDown),
                  SC_METHOD(CameraController, ZoomCamera), SC_METHOD(CameraController, ExtraZoom));

namespace {

int ZoomStripValue() { return ZoomScript::myScript ? ZoomScript::myScript->ZoomValue : 0; }

}  // namespace

void CameraController::Awake() { myScript = this; }

void CameraController::Start() {
  transform().SetLocalEulerAngles({extraXVal - rotationY, rotationX + extraYVal, 0.0f});
  _targetFieldOfView = 60.0f;
  speed = 20.0f;
  if (sc::Camera* own = GetComponent<sc::Camera>()) _targetCamera = own;
  driftOrigin_ = sc::Time::time;
}

bool CameraController::LookLocked() const {
  if (sc::Time::timeScale == 0.0f) return true;
  const GameManager* gm = GameManager::_instance.get();
  if (!gm || !gm->InGamePlay()) return true;
  // The first Dino level keeps the view still until the turn hint has been shown.
  return StaticVariables::_iSelectedMode == HuntMode::Dino && StaticVariables::mi_CurrentLevel == 1 &&
         !InGameUIHandler::_isCamRot;
}

void CameraController::Update() { Look(); }

void CameraController::Look() {
  if (LookLocked()) return;
  SetFieldOfView();
  // The field of view has already advanced, so the zoom follows the slider while the finger on it
  // turns nothing; drift and smoothing pause too.
  if (ZoomSlider::myScript && ZoomSlider::myScript->Is_AtSlider) return;
  OnLookFrame();

  const float T = _targetFieldOfView;
  if (GameVar::GameControlles == GameVar::kTouchDrag)
    TouchLook(T);
  else if (GameVar::GameControlles == GameVar::kPointerDrag)
    PointerLook(T);

  // The drift's phase counts from this camera's start, so a mission drifts alike however long
  // the game ran before it.
  const float t = sc::Time::time - driftOrigin_;
  // Sine and cosine trace a tiny circle of 0.01 degrees: at t = 0 the pitch offset is 0 and the
  // yaw offset 0.01.
  extraXVal = std::sin(t) / 100.0f;
  extraYVal = std::cos(t) / 100.0f;
  ApplyRotation();
}

// Closes the fraction 2 * deltaTime of the remaining angle, about 1/30 per frame at 60 frames per
// second, so the view eases on after the finger stops.
void CameraController::ApplyRotation() {
  const float k = 2.0f * sc::Time::deltaTime;
  FinalRotWithLerp.x = sc::math::Lerp(FinalRotWithLerp.x, rotationX, k);
  FinalRotWithLerp.y = sc::math::Lerp(FinalRotWithLerp.y, rotationY, k);
  FinalRotWithLerp.z = 0.0f;
  // Positive pitch looks up, while a positive X rotation looks down.
  transform().SetLocalEulerAngles({extraXVal - FinalRotWithLerp.y, FinalRotWithLerp.x + extraYVal, 0.0f});
}

// Stores the start point with the targets of that moment. Later targets are computed from this
// pair, not added up frame by frame, so a drag back to its start restores the old angles.
void CameraController::AnchorDrag(sc::Vector2 at) {
  firstPoint = {at.x, at.y, 0.0f};
  xTemp = rotationX;
  yTemp = rotationY;
}

void CameraController::TouchLook(float T) {
  const sc::Touch* touch = FirstLookTouch(world());
  if (!touch) {
    touchDragAnchored_ = false;
    return;
  }
  // A new finger, or one that takes over after the dragging finger lifted, starts a new drag
  // where it stands.
  if (touch->phase == sc::TouchPhase::Began || !touchDragAnchored_ ||
      static_cast<int>(fingerId) != touch->fingerId) {
    fingerId = static_cast<float>(touch->fingerId);
    AnchorDrag(touch->position);
    touchDragAnchored_ = true;
  }
  if (touch->phase != sc::TouchPhase::Moved) return;
  secondPoint = {touch->position.x, touch->position.y, 0.0f};
  TouchTargets({secondPoint.x - firstPoint.x, secondPoint.y - firstPoint.y}, T);
}

// Scales by T / 60 so that a zoomed view turns more slowly: a drag across the full width turns 180
// degrees at T = 60 and 60 degrees at T = 20. The pitch limits shift with T as well; with the
// default angles they are -18.5 to 23 at T = 60.
void CameraController::TouchTargets(sc::Vector2 drag, float T) {
  const float w = static_cast<float>(sc::Screen::width);
  const float h = static_cast<float>(sc::Screen::height);
  rotationX = xTemp + drag.x * 180.0f / w * (T / 60.0f);
  rotationY = sc::math::Clamp(yTemp + drag.y * 90.0f / h * (T / 60.0f), _minYAngle + T / 40.0f, _maxYAngle + T / 20.0f);
}

void CameraController::PointerLook(float T) {
  if (!sc::Input::GetMouseButton(0)) {
    pointerDragAnchored_ = false;
    return;
  }
  if (PointerPressBeganOnHud(world())) return;
  const sc::Vector2 pointer = sc::Input::mousePosition();
  if (sc::Input::GetMouseButtonDown(0) || !pointerDragAnchored_) {
    AnchorDrag(pointer);
    pointerDragAnchored_ = true;
  }
  secondPoint = {pointer.x, pointer.y, 0.0f};
  PointerTargets({secondPoint.x - firstPoint.x, secondPoint.y - firstPoint.y}, T);
}

// Here the scale is T / 80, so at T = 60 a full-width drag turns 135 degrees. The same k is added
// to both ends of each limit, giving a default pitch range of -19.25 to 20.75.
void CameraController::PointerTargets(sc::Vector2 drag, float T) {
  const float w = static_cast<float>(sc::Screen::width);
  const float h = static_cast<float>(sc::Screen::height);
  const float k = T / 80.0f;
  rotationX = sc::math::Clamp(xTemp + drag.x * 180.0f / w * k, _minXAngle + k, _maxXAngle + k);
  rotationY = sc::math::Clamp(yTemp + drag.y * 90.0f / h * k, _minYAngle + k, _maxYAngle + k);
}

// Moves at a constant rate and snaps to the target once within 1 degree, which ends the approach
// exactly on T. From 60 to 40 at speed 20 takes a little under a second.
void CameraController::SetFieldOfView() {
  sc::Camera* cam = _targetCamera.get();
  if (!cam) return;
  const float T = _targetFieldOfView;
  float& f = cam->fieldOfView;
  if (f == T) return;
  const float step = speed * sc::Time::deltaTime;
  if (f > T + 1.0f)
    f -= step;
  else if (f < T - 1.0f)
    f += step;
  else
    f = T;
}

void CameraController::SetTouchPosition() {
  if (sc::Input::touchCount() != 1) return;
  const sc::Touch touch = sc::Input::GetTouch(0);
  fingerId = static_cast<float>(touch.fingerId);
  AnchorDrag(touch.position);
  touchDragAnchored_ = true;
  downTime = sc::Time::time;
}

void CameraController::ButtonEventDown(sc::Vector2 Pos) {
  if (!Btn_Zoom.Contains(Pos)) return;
  Btn_Zoom.texture = Btn_Zoom.texture == Tex_Zoom1 ? Tex_Zoom2 : Tex_Zoom1;
  ZoomCamera();
}

// Zooming in gives _targetZoomVal minus the strip value, such as 60 - 25 = 35. Zooming out gives
// 40, not the 60 set at start.
void CameraController::ZoomCamera() {
  zoomMode = !zoomMode;
  _targetFieldOfView = zoomMode ? static_cast<float>(_targetZoomVal - ZoomStripValue()) : 40.0f;
}

void CameraController::ExtraZoom() { _targetFieldOfView = static_cast<float>(_targetZoomVal - ZoomStripValue()); }

}  // namespace game
