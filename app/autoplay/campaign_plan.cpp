/*
 * Expands a campaign text into missions in play order, and lists its modes beside them so that the
 * run can tell a campaign from a sweep.
 */
#include "app/autoplay/campaign_plan.h"

#include <string>

#include "game/profile/static_variables.h"

namespace autoplay {
namespace {

constexpr std::string_view kWord = "campaign";

void AddMode(Plan& plan, int mode) {
  plan.campaignModes.push_back(mode);
  for (int level = 1; level <= game::StaticVariables::mi_TotalLevels; ++level) plan.missions.push_back({mode, level});
}

}  // namespace

bool IsCampaignText(std::string_view text) {
  // The colon test keeps a word such as "campaigns" from passing as a campaign.
  return text == kWord || (text.starts_with(kWord) && text.size() > kWord.size() && text[kWord.size()] == ':');
}

PlanParse ParseCampaignPlan(std::string_view text) {
  PlanParse r;
  if (text == kWord) {
    // The free hunt counts as a fourth mode, after the three campaign modes.
    for (game::HuntMode mode : game::kCampaignModes) AddMode(r.plan, game::ModeIndex(mode));
    // Then the largest free hunt at each difficulty, with the rifles the campaign bought.
    r.plan.campaignModes.push_back(Mission::kFreeHuntMode);
    for (int difficulty = 0; difficulty <= Mission::kFreeHuntDifficultyMost; ++difficulty)
      r.plan.missions.push_back({Mission::kFreeHuntMode, 1, Mission::kFreeHuntCountMost, difficulty});
    return r;
  }
  // Relies on IsCampaignText having accepted the text: anything but the bare word then has a colon
  // at this position, and "campaign:" leaves an empty mode, which is refused below.
  const std::string_view mode = text.substr(kWord.size() + 1);
  if (mode.size() != 1 || mode[0] < '0' || mode[0] > '2') {
    r.error = "--autoplay campaign:MODE plays the mode 0 (Dino), 1 (Deer) or 2 (Wild), not '" + std::string(mode) + "'";
    return r;
  }
  AddMode(r.plan, mode[0] - '0');
  return r;
}

}  // namespace autoplay
