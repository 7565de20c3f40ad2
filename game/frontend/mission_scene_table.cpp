#include "game/frontend/mission_scene_table.h"

#include <array>

namespace game {

namespace {

constexpr std::string_view kSniperForest = "1_Sniper_Forest";
constexpr std::string_view kSniperSnow = "2_Sniper_Snow";
constexpr std::string_view kAssaultForest = "3_Assault_Forest";
constexpr std::string_view kAssaultDesert = "4_Assault_Desert";
constexpr std::string_view kAsForest = "5_AS_Forest";

using Column = std::array<std::string_view, 30>;

// Level 1 first.
constexpr Column kDino{kSniperForest,  kAssaultForest, kAssaultDesert, kSniperSnow,    kAsForest,
                       kAssaultForest, kAssaultDesert, kAssaultForest, kSniperForest,  kAssaultDesert,
                       kSniperForest,  kAssaultForest, kSniperSnow,    kAssaultDesert, kAssaultForest,
                       kAsForest,      kSniperForest,  kAssaultDesert, kAssaultForest, kAssaultDesert,
                       kSniperSnow,    kSniperForest,  kAssaultForest, kAsForest,      kAssaultDesert,
                       kAssaultForest, kSniperSnow,    kAssaultDesert, kSniperForest,  kAssaultForest};
constexpr Column kDeer{kSniperSnow,    kAssaultDesert, kAssaultForest, kSniperForest,  kSniperSnow,
                       kAssaultDesert, kAsForest,      kSniperForest,  kAssaultForest, kAssaultDesert,
                       kSniperForest,  kAssaultForest, kSniperSnow,    kAssaultDesert, kAssaultForest,
                       kAsForest,      kSniperForest,  kAssaultDesert, kAssaultForest, kAssaultDesert,
                       kSniperForest,  kSniperSnow,    kAssaultForest, kAsForest,      kAssaultDesert,
                       kAssaultForest, kSniperSnow,    kAssaultDesert, kSniperForest,  kAssaultForest};
constexpr Column kWild{kAsForest,      kAssaultDesert, kAssaultForest, kSniperSnow,    kSniperForest,
                       kAssaultDesert, kAsForest,      kSniperForest,  kAssaultForest, kAssaultDesert,
                       kSniperSnow,    kAssaultForest, kSniperForest,  kAssaultDesert, kAssaultForest,
                       kAsForest,      kSniperForest,  kAssaultDesert, kAssaultForest, kAssaultDesert,
                       kSniperForest,  kSniperSnow,    kAssaultForest, kAsForest,      kAssaultDesert,
                       kAssaultForest, kSniperSnow,    kAssaultDesert, kSniperForest,  kAssaultForest};

}  // namespace

std::string_view MissionSceneFor(int mode, int level) {
  if (mode == 3) return kAssaultForest;
  if (mode < 0 || mode > 2 || level < 1 || level > 30) return {};
  const Column& column = mode == 0 ? kDino : mode == 1 ? kDeer : kWild;
  return column[static_cast<size_t>(level - 1)];
}

}  // namespace game
