#pragma once
// Which mission scene plays a level: fixed per mode (0 Dino, 1 Deer, 2 Wild) and level number
// (1 to 30); the free-world hunt (mode 3) always plays "3_Assault_Forest".
#include <string_view>

namespace game {

// The scene name, or empty for a mode outside 0 to 3 or a level outside 1 to 30 (modes 0 to 2).
std::string_view MissionSceneFor(int mode, int level);

}  // namespace game
