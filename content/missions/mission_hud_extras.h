#pragma once
// The mission HUD's pieces for the sniper scenes, added to content/hud's HUD: the countdown
// clock and the guard bar (a camper's health or a camp's state) under the target counter (under
// the minimap when the HUD is left-handed), the minimap beside the pause button, and one target
// strip per level under the objective screen's message.
#include <vector>

#include "content/hud/mission_hud.h"
#include "content/missions/level_spec.h"
#include "engine/ui/sprite.h"

namespace sc {
class GameObject;
class UiImage;
}  // namespace sc

namespace content {

struct MissionHudExtras {
  sc::GameObject* clock = nullptr;       // game::TimerHandler on it; off
  sc::GameObject* guardPanel = nullptr;  // off
  sc::UiImage* guardBar = nullptr;       // filled horizontally, full
  sc::GameObject* miniMap = nullptr;     // sc::MiniMap and MiniMapPanel on it (GameManager::mg_MiniMap); off
  std::vector<sc::GameObject*> targetStrips;  // one per level, in the order given; off
};

MissionHudExtras BuildMissionHudExtras(const MissionHud& hud, const std::vector<LevelSpec>& levels);

// The minimap's creature dot.
sc::SpritePtr MiniMapDotSprite();

}  // namespace content
