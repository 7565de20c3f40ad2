#include "content/menu/level_brief.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/profile/static_variables.h"

namespace content {

namespace {

std::string Targets(const LevelSpec& spec) {
  if (spec.assault()) {
    const size_t n = spec.waves.size();
    return fmt::format("{} WAVE{}", n, n == 1 ? "" : "S");
  }
  const size_t n = spec.creatures.size();
  return fmt::format("{} TARGET{}", n, n == 1 ? "" : "S");
}

}  // namespace

LevelBrief DinoLevelBrief(int level) {
  level = std::clamp(level, 1, 30);
  LevelBrief b;
  b.fireRate = std::min(95, 36 + 2 * level);
  b.rewards = 100 + 10 * (level - 1);
  b.difficulty = level <= 8 ? "Basic" : level <= 19 ? "Medium" : "Hard";
  return b;
}

LevelBrief MissionBrief(game::HuntMode mode, int level, const LevelSpec* spec) {
  LevelBrief b = DinoLevelBrief(level);
  const bool sniper = game::StaticVariables::IsSniperLevel(mode, level);
  b.kind = sniper ? "SNIPER" : "ASSAULT";
  b.targets = sniper ? "ALL TARGETS" : "ALL WAVES";
  b.timeLimit = "NONE";
  if (spec) {
    if (sniper == !spec->assault()) b.targets = Targets(*spec);
    if (spec->timeLimit > 0.0f) {
      const int seconds = static_cast<int>(std::ceil(spec->timeLimit));
      b.timeLimit = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    }
  }
  return b;
}

}  // namespace content
