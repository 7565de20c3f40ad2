#pragma once
// The mission brief figures of a Dino level (required fire rate, reward, difficulty word). They
// rise steadily with the level: difficulty "Basic" for levels 1-8, "Medium" for 9-19, "Hard"
// from 20.
#include <string>

namespace content {

struct LevelBrief {
  int fireRate = 0;  // percent
  int rewards = 0;   // percent
  std::string difficulty;
};

LevelBrief DinoLevelBrief(int level);

}  // namespace content
