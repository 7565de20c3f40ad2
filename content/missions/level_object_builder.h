#pragma once
// One level of a sniper scene as scene objects: the level object (switched off until the level
// is played) with its LevelInfo, its creatures under the creature parent, their goals, flight
// paths and bystanders; and the player's start node.
#include <string>
#include <vector>

#include "content/missions/level_spec.h"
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

BuiltLevel BuildLevelObject(const LevelSpec& level, const LevelBuildContext& context);

}  // namespace content
