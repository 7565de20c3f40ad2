#pragma once
// The campaign as the bot plays it: "campaign:MODE" plays one mode's 30 levels in the order the
// level list unlocks them, "campaign" the three modes one after another on one profile.
#include <string_view>

#include "app/autoplay/autoplay_plan.h"

namespace autoplay {

// The text names a campaign ("campaign" or "campaign:...").
bool IsCampaignText(std::string_view text);
PlanParse ParseCampaignPlan(std::string_view text);

}  // namespace autoplay
