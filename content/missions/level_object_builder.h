#pragma once
// One level as scene objects: the level object (switched off until the level is played) with its
// LevelInfo, and the player's start node.
//
//   sniper   Dino_09 ─ Creatures, Goals, Flights, Bystander_N
//   assault  Dino_02 ─ Wave_1 ... Wave_N, each switched off until LevelInfo::Set_Target starts it:
//                       WaveRelease, Creatures (Waves::mg_DinoObj), Flights, and from wave 2 on
//                       PlayerPos (Waves::mt_PlayerPos: where the walk ends, turned the way the
//                       player then looks). Wave 1 is fought from the start node.
#include <cstddef>
#include <string>
#include <vector>

#include "content/missions/level_spec.h"
#include "content/missions/stand_frame.h"
#include "content/missions/terrain.h"
#include "engine/ui/sprite.h"

namespace sc {
class GameObject;
class TerrainCollider;
class UiImage;
}  // namespace sc

namespace game {
class DinoBehaviourHandler;
class LevelInfo;
}  // namespace game

namespace content {

struct LevelBuildContext {
  const Terrain* terrain = nullptr;
  sc::TerrainCollider* ground = nullptr;  // creatures keep their feet on it
  sc::GameObject* levels = nullptr;       // parent of the level objects
  sc::GameObject* stands = nullptr;       // parent of the start nodes
  sc::SpritePtr blip;                     // minimap marker of the creatures
  sc::GameObject* clock = nullptr;        // HUD countdown (timed levels)
  sc::GameObject* guardPanel = nullptr;   // HUD bystander health panel
  sc::UiImage* guardBar = nullptr;
};

struct BuiltLevel {
  sc::GameObject* root = nullptr;   // switched off
  sc::GameObject* start = nullptr;  // GameManager's start node for the level
  game::LevelInfo* info = nullptr;
  std::vector<game::DinoBehaviourHandler*> creatures;
};

// "Dino_09", "Deer_04", "Wild_21".
std::string LevelObjectName(game::HuntMode mode, int level);

// A sniper level's object; an assault level's (level.assault()) with its waves.
BuiltLevel BuildLevelObject(const LevelSpec& level, const LevelBuildContext& context);

// Where one group's creatures and their places go.
struct CreatureGroup {
  std::string levelName;         // names the level in a log line
  StandFrame frame;              // the creatures' places are given from here
  sc::GameObject* creatures = nullptr;
  sc::GameObject* goals = nullptr;
  sc::GameObject* flights = nullptr;
  std::vector<sc::GameObject*> bystanders;  // by index, as the creatures name them
};

// Builds creature `index` (0-based) of a group with its goal or flight path, named
// "<species>_<index + 1>"; null (logged) for a species without a model.
game::DinoBehaviourHandler* BuildGroupCreature(const CreatureSpec& creature, size_t index, const CreatureGroup& group,
                                               const LevelBuildContext& context);

}  // namespace content
