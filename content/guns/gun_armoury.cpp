/*
 * Copies each sniper rifle's name, armoury statistics and price from the gun catalogue into the
 * upgrade manager's parallel lists, in catalogue order.
 */
#include "content/guns/gun_armoury.h"

#include "game/frontend/upgrade_manager.h"

namespace content {

void FillSniperArmoury(const GunCatalogue& catalogue, game::UpgradeManager& armoury) {
  // Emptied first, so filling again replaces the lists; index i must mean the same gun in all six.
  armoury.ms_SniperGunNames.clear();
  armoury.mf_SniperAccuracy.clear();
  armoury.mf_SniperFireRate.clear();
  armoury.mf_SniperReloadTime.clear();
  armoury.mf_SniperMagazine.clear();
  armoury.mi_SniperCost.clear();
  for (const GunSpec& gun : catalogue.snipers) {
    armoury.ms_SniperGunNames.push_back(gun.name);
    armoury.mf_SniperAccuracy.push_back(gun.stats.accuracy);
    armoury.mf_SniperFireRate.push_back(gun.stats.fireRate);
    armoury.mf_SniperReloadTime.push_back(gun.stats.reloadTime);
    armoury.mf_SniperMagazine.push_back(gun.stats.magazine);
    armoury.mi_SniperCost.push_back(gun.price);
  }
}

}  // namespace content
