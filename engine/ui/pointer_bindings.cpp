/*
 * Runs lists of bindings when pointers press, release, enter or leave a widget. pressers_ holds
 * the pointers now down, so a counted press gets at most one release, from OnPointerUp or from
 * OnDisable.
 */
#include "engine/ui/pointer_bindings.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace sc {

void PointerBindings::OnPointerDown(const PointerEventData& e) {
  if (std::find(pressers_.begin(), pressers_.end(), e.pointerId) != pressers_.end()) return;
  pressers_.push_back(e.pointerId);
  onPress.Invoke();
}

void PointerBindings::OnPointerUp(const PointerEventData& e) {
  if (std::erase(pressers_, e.pointerId) > 0) onRelease.Invoke();
}

void PointerBindings::OnPointerEnter(const PointerEventData&) { onEnter.Invoke(); }
void PointerBindings::OnPointerExit(const PointerEventData&) { onExit.Invoke(); }

void PointerBindings::OnDisable() {
  size_t held = pressers_.size();
  // Cleared first, so callbacks see isPressed() false and a later up event finds nothing to
  // release.
  pressers_.clear();
  if (gameObject().destroying()) return;  // torn down with its scene: the targets may be going too
  for (size_t i = 0; i < held; ++i) onRelease.Invoke();
}

}  // namespace sc
