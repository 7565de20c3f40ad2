#pragma once
// How a campaign player shops in the armoury, with the coins it has earned and nothing else: it
// takes the best rifle of the level's kind that it owns or can afford now.
#include <string_view>
#include <vector>

namespace autoplay {

// `prices` holds the rifles of one kind, gun 1 first; `owned` is that kind's ownership string.
// Returns the gun to take (buying it first when it is not owned).
int CampaignGun(const std::vector<int>& prices, std::string_view owned, int coins);

}  // namespace autoplay
