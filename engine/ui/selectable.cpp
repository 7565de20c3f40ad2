/*
 * Tracks which pointers hold a widget down and derives the tint of a graphic from that and from
 * the interactable switches. Pointer events only edit pressers_; the tint changes when
 * PrepareLayout next runs.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"

namespace sc {

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (const GameObject* g = &gameObject(); g; g = g->parent()) {
    bool stop = false;
    for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
      if (!group->isActiveAndEnabled()) continue;
      if (!group->interactable) return false;
      // Only noted here, since the other groups on this same object can still refuse.
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) break;
  }
  return true;
}

Graphic* Selectable::tintTarget() const {
  if (Graphic* g = targetGraphic.get()) return g;
  if (UiImage* img = GetComponent<UiImage>()) return img;
  return GetComponent<Graphic>();
}

void Selectable::PrepareLayout() {
  if (transition != SelectableTransition::ColorTint) return;
  // Disabled is tested first, so a widget made non-interactable while held shows the disabled
  // colour.
  if (Graphic* g = tintTarget())
    g->stateTint = !IsInteractable() ? colors.disabled : isPressed() ? colors.pressed : colors.normal;
}

bool Selectable::IsPressedBy(int pointerId) const {
  return std::find(pressers_.begin(), pressers_.end(), pointerId) != pressers_.end();
}

void Selectable::OnPointerDown(const PointerEventData& e) {
  if (IsInteractable() && !IsPressedBy(e.pointerId)) pressers_.push_back(e.pointerId);
}

// Not tied to IsInteractable, so a press still ends if the widget became non-interactable
// meanwhile.
void Selectable::OnPointerUp(const PointerEventData& e) { std::erase(pressers_, e.pointerId); }

void Selectable::OnDisable() { pressers_.clear(); }

}  // namespace sc
