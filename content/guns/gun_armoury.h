#pragma once
// The sniper half of the armoury's catalogue from the gun data: names, the four statistics and
// the prices, gun 1 first. The models (UpgradeManager::mg_SniperGuns) come from
// BuildGunDisplayModel and are the armoury scene's to place.
#include "content/guns/gun_catalogue.h"

namespace game {
class UpgradeManager;
}

namespace content {

void FillSniperArmoury(const GunCatalogue& catalogue, game::UpgradeManager& armoury);

}  // namespace content
