#pragma once
// The mission brief figures of a level: what the mission asks (sniper or assault rifle, its
// targets, its time limit) and the reward and difficulty that rise steadily with the level
// (difficulty "Basic" for levels 1-8, "Medium" for 9-19, "Hard" from 20).
#include <string>

#include "content/missions/level_spec.h"
#include "game/shared/hunt_mode.h"

namespace content {

struct LevelBrief {
  int fireRate = 0;  // percent
  int rewards = 0;   // percent
  std::string difficulty;
  std::string kind;       // "SNIPER" or "ASSAULT"
  std::string targets;    // "1 TARGET", "3 TARGETS", "ALL WAVES"
  std::string timeLimit;  // "2:30", or "NONE"
};

LevelBrief DinoLevelBrief(int level);
// The brief of a level of a campaign mode; `entry`, its line in its mode's level file
// when there is one, gives the targets and the time limit.
LevelBrief MissionBrief(game::HuntMode mode, int level, const LevelSpec* entry);

}  // namespace content
