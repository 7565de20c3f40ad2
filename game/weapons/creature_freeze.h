#pragma once
// Switches the animation state machine of every creature of the mission off (frozen for the
// bullet camera) or back on: the free-world hunt's spawned creatures in mode 3, otherwise the
// creatures still listed by the current level. A missing handler or level skips its list.
namespace game {

void SetCreatureAnimationsEnabled(bool on);

}  // namespace game
