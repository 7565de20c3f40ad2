#include "game/frontend/mission_scene_table.h"

#include <array>

#include "game/shared/scene_names.h"

namespace game {

namespace {

constexpr std::string_view kSniperForest = scenes::kSniperForest;
constexpr std::string_view kSniperSnow = scenes::kSniperSnow;
constexpr std::string_view kAssaultForest = scenes::kAssaultForest;
constexpr std::string_view kAssaultDesert = scenes::kAssaultDesert;
constexpr std::string_view kAsForest = scenes::kAutumnForest;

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

std::string_view MissionSceneFor(HuntMode mode, int level) {
  if (mode == HuntMode::FreeWorld) return kAssaultForest;
  if (!IsCampaignMode(mode) || level < 1 || level > 30) return {};
  const Column& column = mode == HuntMode::Dino ? kDino : mode == HuntMode::Deer ? kDeer : kWild;
  return column[static_cast<size_t>(level - 1)];
}

}  // namespace game
