#pragma once
// The free hunt's set-up screen on the mission HUD's canvas, off until the mission controller
// opens it: the title, the creature count between "Btn_Prev" and "Btn_Next", the three
// difficulty buttons (EASY, MEDIUM, HARD; the chosen one bright, the others dimmed) and
// "Btn_Select", which starts the hunt. One centred panel, narrower than a 4:3 screen.
#include "content/hud/mission_hud.h"

namespace game {
class FreeWorldUIHandler;
}

namespace content {

game::FreeWorldUIHandler* BuildFreeHuntSetupScreen(const MissionHud& hud);

}  // namespace content
