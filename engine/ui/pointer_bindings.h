#pragma once
// Press and release bindings for any widget (a fire button sends true on press, false on release):
//
//   auto* fire = btnShoot->AddComponent<PointerBindings>();
//   fire->onPress.Add(shooter, "SetFire", true);
//   fire->onRelease.Add(shooter, "SetFire", false);
//
// onPress fires when a pointer goes down on the widget; onRelease fires exactly once for that
// press, wherever the finger is lifted (also after sliding off the widget), or at once if the
// widget is switched off while held. onEnter / onExit fire as a pointer goes onto or leaves it.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_binding.h"

namespace sc {

class PointerBindings : public Component, public PointerEventHandler {
 public:
  UiBindingList onPress;
  UiBindingList onRelease;
  UiBindingList onEnter;
  UiBindingList onExit;

  bool isPressed() const { return !pressers_.empty(); }

  uint32_t pointerEvents() const override { return kPointerDown | kPointerUp | kPointerEnter | kPointerExit; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
  void OnDisable() override;

 private:
  std::vector<int> pressers_;
};

}  // namespace sc
