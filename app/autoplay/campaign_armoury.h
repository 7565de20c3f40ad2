#pragma once
// How a campaign player shops in the armoury, with the coins it has earned and nothing else. It
// buys the rifle the armoury's upgrade warnings point to for the level as soon as it can; beyond
// that it takes the best rifle of the level's kind it can afford while keeping back the price of
// the rifle the warnings will point to at the next level of the other kind.
#include <string>
#include <vector>

#include "app/autoplay/autoplay_plan.h"

namespace autoplay {

// The rifles of one kind: their prices (gun 1 first) and the kind's ownership string.
struct GunRack {
  std::vector<int> prices;
  std::string owned;

  int price(int gun) const;
  bool owns(int gun) const;
  // The best rifle owned.
  int best() const;
};

// The coins kept back on a level of one kind for the recommended rifle of the other kind's next
// level, when that rifle is not owned yet.
int CampaignReserve(const Mission& mission, const GunRack& other);

// The gun to take on the mission (buying it first when it is not owned).
int CampaignGun(const Mission& mission, const GunRack& rack, const GunRack& other, int coins);

}  // namespace autoplay
