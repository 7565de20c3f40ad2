/*
 * Turns a level number into brief figures by formula, then lays over them what the mission asks.
 * MissionBrief starts from DinoLevelBrief's result, so reward and difficulty follow the same curve
 * in each campaign mode.
 */
#include "content/menu/level_brief.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/profile/static_variables.h"

namespace content {

namespace {

std::string Targets(const LevelSpec& entry) {
  if (entry.assault()) {
    const size_t n = entry.waves.size();
    return fmt::format("{} WAVE{}", n, n == 1 ? "" : "S");
  }
  const size_t n = entry.creatures.size();
  return fmt::format("{} TARGET{}", n, n == 1 ? "" : "S");
}

}  // namespace

LevelBrief DinoLevelBrief(int level) {
  level = std::clamp(level, 1, 30);
  LevelBrief b;
  // From 38 at level 1 to 94 at level 29; level 30 would give 96 and is held at 95.
  b.fireRate = std::min(95, 36 + 2 * level);
  b.rewards = 100 + 10 * (level - 1);
  b.difficulty = level <= 8 ? "Basic" : level <= 19 ? "Medium" : "Hard";
  return b;
}

LevelBrief MissionBrief(game::HuntMode mode, int level, const LevelSpec* entry) {
  LevelBrief b = DinoLevelBrief(level);
  const bool sniper = game::StaticVariables::IsSniperLevel(mode, level);
  b.kind = sniper ? "SNIPER" : "ASSAULT";
  b.targets = sniper ? "ALL TARGETS" : "ALL WAVES";
  b.timeLimit = "NONE";
  if (entry) {
    // The entry's own count is used only if its type agrees with the mode's; otherwise the general
    // text stays.
    if (sniper == !entry->assault()) b.targets = Targets(*entry);
    if (entry->timeLimit > 0.0f) {
      // Rounded up, so 90.2 seconds shows as 1:31.
      const int seconds = static_cast<int>(std::ceil(entry->timeLimit));
      b.timeLimit = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    }
  }
  return b;
}

}  // namespace content
