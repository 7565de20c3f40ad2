#pragma once
// Which touches and pointer presses may turn a look camera: those that did not start on a HUD
// widget, so one finger can hold the fire button (or the zoom slider) while another drags.
#include "engine/core/input.h"

namespace sc {
class World;
}

namespace game {

// The first touch still down whose press did not begin on an interface widget, or null.
const sc::Touch* FirstLookTouch(sc::World& world);

// Whether the current press of the primary pointer button began on an interface widget. The
// desktop window also reports the left button as a touch at the pointer; that touch counts too.
bool PointerPressBeganOnHud(sc::World& world);

}  // namespace game
