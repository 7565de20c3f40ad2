/*
 * Decides which rifle a campaign player takes, weighing the coins in hand against the next level
 * of the other kind.
 */
#include "app/autoplay/campaign_armoury.h"

#include <algorithm>

#include "game/profile/static_variables.h"

namespace autoplay {

int GunRack::price(int gun) const {
  return gun >= 1 && gun <= static_cast<int>(prices.size()) ? prices[static_cast<size_t>(gun - 1)] : 0;
}

bool GunRack::owns(int gun) const { return gun == 1 || game::StaticVariables::IsGunOwned(owned, gun); }

int GunRack::best() const {
  int best = 1;
  for (int gun = 1; gun <= static_cast<int>(prices.size()); ++gun)
    if (owns(gun)) best = gun;
  return best;
}

int CampaignReserve(const Mission& mission, const GunRack& other) {
  for (int level = mission.level + 1; level <= game::StaticVariables::mi_TotalLevels; ++level) {
    const Mission next{mission.mode, level};
    if (next.assault() == mission.assault()) continue;
    // Capped to the rifles on the rack. Only the nearest level of the other kind counts; later
    // ones are not looked at.
    const int gun = std::min(RecommendedGun(next), static_cast<int>(other.prices.size()));
    return other.best() >= gun ? 0 : other.price(gun);
  }
  return 0;
}

int CampaignGun(const Mission& mission, const GunRack& rack, const GunRack& other, int coins) {
  const int count = static_cast<int>(rack.prices.size());
  int take = rack.best();
  const int recommended = std::min(RecommendedGun(mission), count);
  if (recommended > take && rack.price(recommended) <= coins) take = recommended;
  const int spare = coins - CampaignReserve(mission, other);
  // The recommended rifle may use all coins, a better one only the spare ones. With prices 0,
  // 1500, 3000 and 6000, 5000 coins and a reserve of 1500, spare is 3500 and gun 3 is taken.
  for (int gun = take + 1; gun <= count; ++gun)
    if (rack.price(gun) <= spare) take = gun;
  return take;
}

}  // namespace autoplay
