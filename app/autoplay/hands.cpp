/*
 * Turns the bot's gestures into touches and pointer events on the world's input. Fire, look and
 * scroll each hold a flag between press and lift and remember the last point, because a lift needs
 * a position. Separate finger numbers let these gestures overlap. Moves and lifts without a
 * matching press are ignored.
 */
#include "app/autoplay/hands.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_pointer_driver.h"

namespace autoplay {
namespace {

// The area the handle travels in is preferred, then that of the fill, so that a value maps to the
// same stretch the slider uses.
const sc::GameObject& ClickArea(const sc::Slider& s) {
  if (sc::RectTransform* h = s.handleRect.get(); h && h->gameObject().parent()) return *h->gameObject().parent();
  if (sc::RectTransform* f = s.fillRect.get(); f && f->gameObject().parent()) return *f->gameObject().parent();
  return s.gameObject();
}

}  // namespace

bool Hands::Tap(const sc::RectTransform& widget) { return sc::UiTestInput::TapWidget(world_, widget); }

bool Hands::PressFire(const sc::RectTransform& fireButton) {
  // A repeated call while held sends no second press, so callers may ask every frame; a failed
  // press leaves the flag clear for another try.
  if (fireHeld_) return true;
  if (!sc::UiTestInput::Press(world_, fireButton, kFireFinger)) return false;
  fireHeld_ = true;
  fireAt_ = fireButton.screenCentre();
  return true;
}

void Hands::ReleaseFire() {
  if (!fireHeld_) return;
  sc::UiTestInput::Lift(world_, kFireFinger, fireAt_);
  fireHeld_ = false;
}

sc::Vector2 Hands::SliderPoint(const sc::Slider& slider, float value) {
  const sc::UiGeometry g = sc::GeometryOf(ClickArea(slider));
  const float range = slider.maxValue - slider.minValue;
  float t = range > 0.0f ? sc::math::Clamp01((value - slider.minValue) / range) : 0.0f;
  const bool vertical =
      slider.direction == sc::SliderDirection::BottomToTop || slider.direction == sc::SliderDirection::TopToBottom;
  // Reversed directions count from the other end: value 2 on a range of 1 to 5 gives 0.25, or 0.75
  // here.
  if (slider.direction == sc::SliderDirection::RightToLeft || slider.direction == sc::SliderDirection::TopToBottom)
    t = 1.0f - t;
  sc::Vector2 local = g.rectMin + g.rectSize * 0.5f;
  if (vertical)
    local.y = g.rectMin.y + g.rectSize.y * t;
  else
    local.x = g.rectMin.x + g.rectSize.x * t;
  return g.toScreen.Apply(local);
}

bool Hands::TapSlider(const sc::Slider& slider, float value) {
  const auto* rt = slider.gameObject().GetComponent<sc::RectTransform>();
  // This tests the slider as a whole, not the exact point of the value.
  if (!rt || !sc::UiTestInput::CanTap(world_, *rt)) return false;
  const sc::Vector2 at = SliderPoint(slider, value);
  world_.input().TouchBegin(kZoomFinger, at);
  world_.input().TouchEnd(kZoomFinger, at);
  return true;
}

void Hands::BeginLook(sc::Vector2 at, bool touchScheme) {
  // The old drag must end before lookTouch_ changes, or the wrong device would be released.
  if (looking_) EndLook();
  looking_ = true;
  lookTouch_ = touchScheme;
  lookAt_ = at;
  if (touchScheme) {
    world_.input().TouchBegin(kLookFinger, at);
  } else {
    // The pointer moves first so that the button goes down at the new point.
    world_.input().PointerMove(at);
    world_.input().PointerButton(0, true);
  }
}

void Hands::MoveLook(sc::Vector2 to) {
  if (!looking_) return;
  lookAt_ = to;
  if (lookTouch_)
    world_.input().TouchMove(kLookFinger, to);
  else
    world_.input().PointerMove(to);
}

void Hands::EndLook() {
  if (!looking_) return;
  looking_ = false;
  // The scheme stored at the start decides, even if the game has switched since.
  if (lookTouch_)
    world_.input().TouchEnd(kLookFinger, lookAt_);
  else
    world_.input().PointerButton(0, false);
}

void Hands::BeginScroll(sc::Vector2 at) {
  if (scrolling_) EndScroll();
  scrolling_ = true;
  scrollAt_ = at;
  world_.input().TouchBegin(kScrollFinger, at);
}

void Hands::MoveScroll(sc::Vector2 to) {
  if (!scrolling_) return;
  scrollAt_ = to;
  world_.input().TouchMove(kScrollFinger, to);
}

void Hands::EndScroll() {
  if (!scrolling_) return;
  scrolling_ = false;
  world_.input().TouchEnd(kScrollFinger, scrollAt_);
}

void Hands::ReleaseAll() {
  // Each call does nothing when its gesture is idle; the zoom finger is lifted within TapSlider
  // itself.
  ReleaseFire();
  EndLook();
  EndScroll();
}

}  // namespace autoplay
