#pragma once
// A push button: a click (press and release on the button by the same pointer, without the press
// turning into a scroll drag) calls onClick while the button is interactable.
#include "engine/ui/selectable.h"
#include "engine/ui/ui_binding.h"

namespace sc {

class Button : public Selectable {
 public:
  UiBindingList onClick;

  uint32_t pointerEvents() const override { return Selectable::pointerEvents() | kPointerClick; }
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace sc
