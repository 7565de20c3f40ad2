/*
 * Passes a click on to the onClick bindings while the button is interactable.
 */
#include "engine/ui/button.h"

namespace sc {

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace sc
