#pragma once
// A value between minValue and maxValue set by dragging along the slider.
//
// Layout (as built by UiFactory::CreateSlider): the fill rect's anchors span the filled part
// (or, for a Filled image, its fillAmount is the normalised value) and the handle rect's anchors
// sit at the value. Pointer positions map onto the handle's parent rect (else the fill's parent,
// else the slider itself). Pressing on the handle keeps the handle's offset under the finger;
// pressing elsewhere jumps to that point. Dragging starts with the first movement.
//
// Events: onValueChanged (with the new value as a float) whenever the value changes, whether by a
// finger or by SetValue; onPointerEnter / onPointerExit as a pointer goes onto or leaves the
// slider (also while held); onPointerDown / onPointerUp. Enter/exit and down/up bindings fire
// even when the slider is not interactable; the value then stays put.
#include <climits>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_binding.h"

namespace sc {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
  SC_DECLARE_METHODS;

 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  UiBindingList onValueChanged;
  UiBindingList onPointerEnter;
  UiBindingList onPointerExit;
  UiBindingList onPointerDown;
  UiBindingList onPointerUp;

  // The value, within the range (and whole when wholeNumbers).
  float value() const { return Sanitize(value_); }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  // Places the fill and the handle for the current value.
  void UpdateVisuals();
  void PrepareLayout() override;
  void OnEnable() override { UpdateVisuals(); }

  uint32_t pointerEvents() const override {
    return kPointerEnter | kPointerExit | kPointerDown | kPointerUp | kPointerBeginDrag | kPointerDrag;
  }
  bool usesDragThreshold() const override { return false; }
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  float Sanitize(float v) const;
  void Set(float v, bool notify);
  int axis() const;
  bool reversed() const;
  GameObject* clickArea() const;
  // Position along the axis in the click area's rect, 0..1 before the handle offset.
  float AxisFraction(Vector2 screenPoint) const;
  void SetFromPointer(Vector2 screenPoint);

  float value_ = 0.0f;
  int dragPointer_ = INT_MIN;
  float handleOffset_ = 0.0f;  // fraction of the click area
};

}  // namespace sc
