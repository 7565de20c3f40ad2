#pragma once
// Base of the widgets a finger operates (Button, Slider): the interactable switch, and a colour
// tint of the target graphic while pressed or disabled.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"

namespace sc {

enum class SelectableTransition { None, ColorTint };

struct SelectableColors {
  Color normal = Color::White();
  Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerEventHandler {
 public:
  bool interactable = true;
  SelectableTransition transition = SelectableTransition::ColorTint;
  SelectableColors colors;
  // The graphic tinted; empty: the Image (else any graphic) on this object.
  Ref<Graphic> targetGraphic;

  // interactable, switched on, and every canvas group above allows interaction.
  bool IsInteractable() const;
  // Some pointer holds this widget down.
  bool isPressed() const { return !pressers_.empty(); }

  // Called by the interface walk before this subtree is laid out: refreshes the tint (sliders
  // also place their fill and handle).
  virtual void PrepareLayout();

  uint32_t pointerEvents() const override { return kPointerDown | kPointerUp; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDisable() override;

 protected:
  Graphic* tintTarget() const;
  bool IsPressedBy(int pointerId) const;

 private:
  std::vector<int> pressers_;
};

}  // namespace sc
