#pragma once
// The sniper look camera: drag to turn (touch on the device, the primary pointer button on the
// desktop) with smoothing, a tiny idle drift and pitch limits, and a field of view that
// approaches the shared target value. Turning waits for game play, a running clock and a finger
// off the zoom slider; in the first Dino level it also waits for the turn hint.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace sc {
class Camera;
}

namespace game {

// A textured button of the older immediate interface, placed in screen pixels.
struct ImmediateTextureButton {
  float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner and size, pixels
  sc::SpritePtr texture;

  bool Contains(sc::Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class CameraController : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<CameraController> myScript;
  // Shared by the look camera and the zoom strip; both are reset when the camera starts.
  static inline float _targetFieldOfView = 60.0f;
  static inline float speed = 20.0f;  // field-of-view approach, degrees per second

  sc::Ref<sc::Camera> _targetCamera;  // the camera on this object, taken at start
  float _minXAngle = -180.0f, _maxXAngle = 180.0f;  // yaw limits (pointer scheme only)
  float _minYAngle = -20.0f, _maxYAngle = 20.0f;    // pitch limits
  float rotationX = 0.0f;  // target yaw, degrees
  float rotationY = 0.0f;  // target pitch, degrees, positive looks up
  float extraXVal = 0.0f, extraYVal = 0.0f;  // idle drift
  float xTemp = 0.0f, yTemp = 0.0f;          // targets when the drag began
  float fingerId = 0.0f;                     // finger that began the drag
  float downTime = 0.0f;                     // game time of the last SetTouchPosition
  int _targetZoomVal = 60;                   // field of view the zoom strip subtracts from
  ImmediateTextureButton Btn_Zoom;
  sc::SpritePtr Tex_Zoom1, Tex_Zoom2;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetFieldOfView();
  // Records a drag start when exactly one finger touches.
  void SetTouchPosition();
  // Toggles the zoom when Pos (screen pixels) lies on Btn_Zoom.
  void ButtonEventDown(sc::Vector2 Pos);
  void ZoomCamera();
  void ExtraZoom();

  // Smoothed yaw (x) and pitch (y) shown by the camera.
  const sc::Vector3& finalRotation() const { return FinalRotWithLerp; }
  bool isZoomMode() const { return zoomMode; }
  // Game time at start, where the idle drift's phase is 0.
  float driftOrigin() const { return driftOrigin_; }

 protected:
  // One frame of the look: nothing while LookLocked(); then the field of view, the zoom-slider
  // hold, OnLookFrame(), the drag by control scheme, the drift and the smoothing.
  void Look();
  virtual bool LookLocked() const;
  virtual void OnLookFrame() {}
  // The yaw and pitch targets for a drag of `drag` pixels from its start, at target field of view T.
  virtual void TouchTargets(sc::Vector2 drag, float T);
  virtual void PointerTargets(sc::Vector2 drag, float T);

 private:
  void TouchLook(float T);
  void PointerLook(float T);
  void AnchorDrag(sc::Vector2 at);
  void ApplyRotation();

  sc::Vector3 FinalRotWithLerp{0.0f};
  sc::Vector3 firstPoint{0.0f};
  sc::Vector3 secondPoint{0.0f};
  bool zoomMode = false;
  // A drag start was recorded for the finger (or the held button) now turning the view, so a
  // press that began while the camera was idle never turns from a stale start point.
  bool touchDragAnchored_ = false;
  bool pointerDragAnchored_ = false;
  float driftOrigin_ = 0.0f;  // game time at start: the idle drift's phase 0
};

}  // namespace game
