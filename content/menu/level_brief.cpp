#include "content/menu/level_brief.h"

#include <algorithm>

namespace content {

LevelBrief DinoLevelBrief(int level) {
  level = std::clamp(level, 1, 30);
  LevelBrief b;
  b.fireRate = std::min(95, 36 + 2 * level);
  b.rewards = 100 + 10 * (level - 1);
  b.difficulty = level <= 8 ? "Basic" : level <= 19 ? "Medium" : "Hard";
  return b;
}

}  // namespace content
