#pragma once
// The free hunt of "3_Assault_Forest" as content: where the player stands (open ground in the
// middle of the forest, clear of every assault level's stands and walks), and the spawn points
// around it, each with its behaviour and one creature per difficulty (easy, medium, hard: the
// harder, the bigger, faster or more dangerous). Places are given from the player's stand, as a
// level's are.
//
// The spawn points are listed in the order the hunt switches them on: the first ten ring the
// player at every bearing and distance (a small hunt still comes from all sides), the second ten
// fill the gaps between them.
#include <array>
#include <vector>

#include "content/missions/clear_zones.h"
#include "content/missions/level_spec.h"
#include "content/missions/stand_frame.h"

namespace content {

inline constexpr int kFreeHuntDifficulties = 3;

struct FreeHuntSpawn {
  Bearing at;
  bool charges = false;  // AttackToPlayer; otherwise it runs away to `goal`
  Bearing goal;
  std::array<CreatureSpec, kFreeHuntDifficulties> creatures;  // easy first
};

struct FreeHuntPlan {
  StandFrame stand;  // the player's place and the way the hunt starts looking
  std::vector<FreeHuntSpawn> spawns;
};

const FreeHuntPlan& DefaultFreeHunt();

// Keeps the stand, every spawn point, every charge lane and every run-away's path free of trees.
void ClearForFreeHunt(const FreeHuntPlan& plan, ClearZones& clear);

}  // namespace content
