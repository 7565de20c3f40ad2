/*
 * Looks up mission scenes in three fixed tables of 30 names, one per campaign mode, with the level
 * number as a one-based index. The armoury's LoadLevel is the caller that turns the result into
 * the scene to load, and an empty result makes it keep the scene name already stored.
 */
#include "game/frontend/mission_scene_table.h"

#include <array>

#include "game/shared/scene_names.h"

namespace game {

namespace {

using scenes::kAssaultDesert;
using scenes::kAssaultForest;
using scenes::kAutumnForest;
using scenes::kSniperForest;
using scenes::kSniperSnow;

using Column = std::array<std::string_view, 30>;

// Level 1 first.
constexpr Column kDino{kSniperForest,  kAssaultForest, kAssaultDesert, kSniperSnow,    kAutumnForest,
                       kAssaultForest, kAssaultDesert, kAssaultForest, kSniperForest,  kAssaultDesert,
                       kSniperForest,  kAssaultForest, kSniperSnow,    kAssaultDesert, kAssaultForest,
                       kAutumnForest,  kSniperForest,  kAssaultDesert, kAssaultForest, kAssaultDesert,
                       kSniperSnow,    kSniperForest,  kAssaultForest, kAutumnForest,  kAssaultDesert,
                       kAssaultForest, kSniperSnow,    kAssaultDesert, kSniperForest,  kAssaultForest};
// Rows hold five levels each: level 12 is the second name of the third row, kAssaultForest. A
// column with too few names still compiles, and its last levels would then return an empty name.
constexpr Column kDeer{kSniperSnow,    kAssaultDesert, kAssaultForest, kSniperForest,  kSniperSnow,
                       kAssaultDesert, kAutumnForest,  kSniperForest,  kAssaultForest, kAssaultDesert,
                       kSniperForest,  kAssaultForest, kSniperSnow,    kAssaultDesert, kAssaultForest,
                       kAutumnForest,  kSniperForest,  kAssaultDesert, kAssaultForest, kAssaultDesert,
                       kSniperForest,  kSniperSnow,    kAssaultForest, kAutumnForest,  kAssaultDesert,
                       kAssaultForest, kSniperSnow,    kAssaultDesert, kSniperForest,  kAssaultForest};
// UpgradeManager ties its gun hints to level numbers, such as the sniper hint for Wild level 5, so
// reordering scenes here can put those hints out of step.
constexpr Column kWild{kAutumnForest,  kAssaultDesert, kAssaultForest, kSniperSnow,    kSniperForest,
                       kAssaultDesert, kAutumnForest,  kSniperForest,  kAssaultForest, kAssaultDesert,
                       kSniperSnow,    kAssaultForest, kSniperForest,  kAssaultDesert, kAssaultForest,
                       kAutumnForest,  kSniperForest,  kAssaultDesert, kAssaultForest, kAssaultDesert,
                       kSniperForest,  kSniperSnow,    kAssaultForest, kAutumnForest,  kAssaultDesert,
                       kAssaultForest, kSniperSnow,    kAssaultDesert, kSniperForest,  kAssaultForest};

}  // namespace

// Free world is answered before the range check because its caller passes level 0.
std::string_view MissionSceneFor(HuntMode mode, int level) {
  if (mode == HuntMode::FreeWorld) return kAssaultForest;
  if (!IsCampaignMode(mode) || level < 1 || level > 30) return {};
  const Column& column = mode == HuntMode::Dino ? kDino : mode == HuntMode::Deer ? kDeer : kWild;
  // Level 1 reads index 0 and level 30 reads index 29, the last one.
  return column[static_cast<size_t>(level - 1)];
}

}  // namespace game
