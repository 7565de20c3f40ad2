#pragma once
// Which mission scene plays a level: fixed per campaign mode and level number (1 to 30); the
// free-world hunt always plays "3_Assault_Forest".
#include <string_view>

#include "game/shared/hunt_mode.h"

namespace game {

// The scene name, or empty for an unknown mode or a campaign level outside 1 to 30.
std::string_view MissionSceneFor(HuntMode mode, int level);

}  // namespace game
