#include "app/autoplay/campaign_armoury.h"

#include "game/profile/static_variables.h"

namespace autoplay {

int CampaignGun(const std::vector<int>& prices, std::string_view owned, int coins) {
  int best = 1;
  for (int gun = 1; gun <= static_cast<int>(prices.size()); ++gun)
    if (game::StaticVariables::IsGunOwned(owned, gun) || prices[static_cast<size_t>(gun - 1)] <= coins) best = gun;
  return best;
}

}  // namespace autoplay
