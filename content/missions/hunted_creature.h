#pragma once
// A hunted creature of a level: the species' model from content/creatures with
// DinoBehaviourHandler on its root, every field set from the level data (health, speeds, strike
// distance, behaviour, start state, goal or bystander, organs and weak points, the x-ray and
// normal materials, the blood templates), a minimap blip, and for a flier its waypoint path
// whose last point starts the strike cycle.
#include <string_view>
#include <vector>

#include "content/missions/level_spec.h"
#include "engine/core/math.h"
#include "engine/core/prefab.h"
#include "engine/ui/sprite.h"

namespace sc {
class GameObject;
class TerrainCollider;
}  // namespace sc

namespace game {
class DinoBehaviourHandler;
}

namespace content {

struct CreaturePlacement {
  sc::Vector3 position{0.0f};
  float yaw = 0.0f;                     // world degrees
  sc::GameObject* target = nullptr;     // run-away goal or the bystander it attacks
  std::vector<sc::GameObject*> flightPath;  // waypoints; the last is the strike point
  sc::GameObject* flyPos = nullptr;     // retreat point and heading between strikes
  sc::TerrainCollider* ground = nullptr;  // walkers keep to it
  sc::SpritePtr blip;                   // minimap marker picture
};

// Whether content/creatures has a model for the species.
bool IsKnownSpecies(std::string_view species);

// Builds the creature under `parent` (in the world being built); null for an unknown species.
game::DinoBehaviourHandler* BuildHuntedCreature(const CreatureSpec& creature, const CreaturePlacement& at,
                                                sc::GameObject* parent);

// Whether hunted creatures' body controllers run, with AI set, beside the behaviour: the raptors
// and ankylosaurs then bend and tilt to the slopes (GroundFollow still sets their height last).
inline constexpr bool kBodyControllersInHunts = true;
// Switches a creature's body controller on or off; for the raptor and ankylosaurus also their
// rigid body.
void SetBodyControl(sc::GameObject* creature, bool on);

// The same as a prefab named after the species, for spawners: a copy stands at the origin with
// no goal, player or flight path (the spawner sets them); a walker keeps to `ground` when given,
// and its minimap marker shows `blip`.
sc::Prefab HuntedCreaturePrefab(CreatureSpec creature, sc::TerrainCollider* ground = nullptr, sc::SpritePtr blip = {});

}  // namespace content
