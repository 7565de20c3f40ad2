#pragma once
// The bot's fingers and pointer: everything it does goes into the world's InputState exactly as
// the window (or a phone) would send it, and is seen at the next frame's sampling.
//
// - taps on widgets (a press and a lift at the widget's centre, seen on two frames);
// - the fire button pressed, held and released by its own finger;
// - a tap on the zoom slider at the point of a value (the slider jumps there);
// - the look drag, by the control scheme the game picked: the primary pointer button held and
//   moved (desktop) or a finger down and moved (device);
// - a finger drag for scroll views.
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace sc {
class RectTransform;
class Slider;
class World;
}  // namespace sc

namespace autoplay {

class Hands {
 public:
  static constexpr int kFireFinger = 7;
  static constexpr int kZoomFinger = 6;
  static constexpr int kLookFinger = 5;
  static constexpr int kScrollFinger = 4;

  explicit Hands(sc::World& world) : world_(world) {}

  // Press and lift at the widget's centre; false when a touch there would not reach it.
  bool Tap(const sc::RectTransform& widget);

  bool PressFire(const sc::RectTransform& fireButton);
  void ReleaseFire();
  bool fireHeld() const { return fireHeld_; }

  // Taps the slider where its value would be `value`. False when the slider cannot be touched.
  bool TapSlider(const sc::Slider& slider, float value);
  // The screen point of `value` along the slider's click area.
  static sc::Vector2 SliderPoint(const sc::Slider& slider, float value);

  // Look drag: begin at a point, move (absolute screen positions), end.
  void BeginLook(sc::Vector2 at, bool touchScheme);
  void MoveLook(sc::Vector2 to);
  void EndLook();
  bool looking() const { return looking_; }
  sc::Vector2 lookPosition() const { return lookAt_; }

  // Finger drag for a scroll view.
  void BeginScroll(sc::Vector2 at);
  void MoveScroll(sc::Vector2 to);
  void EndScroll();
  bool scrolling() const { return scrolling_; }
  sc::Vector2 scrollPosition() const { return scrollAt_; }

  // Lifts every finger and the pointer button.
  void ReleaseAll();

 private:
  sc::World& world_;
  bool fireHeld_ = false;
  sc::Vector2 fireAt_{0.0f};
  bool looking_ = false;
  bool lookTouch_ = false;
  sc::Vector2 lookAt_{0.0f};
  bool scrolling_ = false;
  sc::Vector2 scrollAt_{0.0f};
};

}  // namespace autoplay
