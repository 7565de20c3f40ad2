/*
 * Keeps a number in a range and maps it to and from a position along one axis of a rectangle.
 * Setters and pointer moves pass through Set, which limits the value, moves the fill and handle
 * anchors and reports a change. A press picks the dragging pointer and the handle offset, which
 * OnDrag then uses until that pointer is lifted.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"

namespace sc {

SC_DEFINE_METHODS(Slider, Component, SC_METHOD(Slider, SetValue), SC_METHOD(Slider, SetNormalizedValue));

float Slider::Sanitize(float v) const {
  // minValue may be larger than maxValue, so the two are sorted to give the clamp a valid range.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = math::Clamp(v, lo, hi);
  if (wholeNumbers) v = static_cast<float>(math::RoundToInt(v));
  return v;
}

void Slider::Set(float v, bool notify) {
  float before = value();
  value_ = Sanitize(v);
  UpdateVisuals();
  // The old value was sanitised too, so setting 5 on a 0 to 1 slider already at 1 reports nothing.
  if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  if (minValue == maxValue) return 0.0f;
  return math::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float n) { SetValue(math::LerpUnclamped(minValue, maxValue, math::Clamp01(n))); }

int Slider::axis() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int a = axis();
  if (RectTransform* fill = fillRect.get()) {
    UiImage* img = fill->GetComponent<UiImage>();
    if (img && img->type == UiImageType::Filled) {
      img->fillAmount = n;
      fill->anchorMin[a] = 0.0f;
      fill->anchorMax[a] = 1.0f;
    } else {
      // At n = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed, with the handle at 0.7.
      fill->anchorMin[a] = reversed() ? 1.0f - n : 0.0f;
      fill->anchorMax[a] = reversed() ? 1.0f : n;
    }
  }
  if (RectTransform* handle = handleRect.get()) handle->anchorMin[a] = handle->anchorMax[a] = reversed() ? 1.0f - n : n;
}

void Slider::PrepareLayout() {
  Selectable::PrepareLayout();
  // Repeated at layout so that direct writes to minValue, direction and other public fields show
  // without a setter call.
  UpdateVisuals();
}

GameObject* Slider::clickArea() const {
  if (RectTransform* h = handleRect.get(); h && h->gameObject().parent()) return h->gameObject().parent();
  if (RectTransform* f = fillRect.get(); f && f->gameObject().parent()) return f->gameObject().parent();
  return &gameObject();
}

float Slider::AxisFraction(Vector2 screenPoint) const {
  UiGeometry g = GeometryOf(*clickArea());
  if (g.toScreen.degenerate()) return normalizedValue();
  int a = axis();
  if (g.rectSize[a] <= 0.0f) return 0.0f;
  // A rect starting at -100 with size 200 and a local point at 50 gives 150 / 200 = 0.75, or 0.25
  // when reversed.
  float t = (g.toScreen.Inverse(screenPoint)[a] - g.rectMin[a]) / g.rectSize[a];
  return reversed() ? 1.0f - t : t;
}

void Slider::SetFromPointer(Vector2 screenPoint) {
  SetNormalizedValue(math::Clamp01(AxisFraction(screenPoint) - handleOffset_));
}

void Slider::OnPointerEnter(const PointerEventData&) { onPointerEnter.Invoke(); }
void Slider::OnPointerExit(const PointerEventData&) { onPointerExit.Invoke(); }

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) {
    dragPointer_ = e.pointerId;
    RectTransform* handle = handleRect.get();
    // At value 0.5, pressing the handle at 0.53 stores 0.03, which SetFromPointer subtracts again,
    // so the press alone does not move the value.
    handleOffset_ = handle && handle->Contains(e.position) ? AxisFraction(e.position) - normalizedValue() : 0.0f;
    SetFromPointer(e.position);
  }
  onPointerDown.Invoke();
}

void Slider::OnPointerUp(const PointerEventData& e) {
  Selectable::OnPointerUp(e);
  if (e.pointerId == dragPointer_) dragPointer_ = INT_MIN;
  onPointerUp.Invoke();
}

void Slider::OnDrag(const PointerEventData& e) {
  if (e.pointerId == dragPointer_ && IsInteractable()) SetFromPointer(e.position);
}

}  // namespace sc
