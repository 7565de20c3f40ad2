/*
 * Separates fingers and presses that began on the interface from those free to turn the view, by
 * asking the UI system where each press started.
 */
#include "game/weapons/look_drag_input.h"

#include "engine/core/world.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_system.h"

namespace game {

const sc::Touch* FirstLookTouch(sc::World& world) {
  const sc::UiSystem* ui = world.FindService<sc::UiSystem>();
  for (const sc::Touch& t : world.input().touches()) {
    if (t.phase == sc::TouchPhase::Ended || t.phase == sc::TouchPhase::Canceled) continue;
    if (ui && ui->PressBeganOnUi(t.fingerId)) continue;
    return &t;
  }
  return nullptr;
}

bool PointerPressBeganOnHud(sc::World& world) {
  const sc::UiSystem* ui = world.FindService<sc::UiSystem>();
  if (!ui) return false;
  if (ui->PressBeganOnUi(sc::kMousePointerId)) return true;
  // Exact equality picks out the touch that mirrors the mouse; a finger held on a widget elsewhere
  // does not count.
  const sc::Vector2 pointer = world.input().mousePosition();
  for (const sc::Touch& t : world.input().touches())
    if (t.position == pointer && ui->PressBeganOnUi(t.fingerId)) return true;
  return false;
}

}  // namespace game
