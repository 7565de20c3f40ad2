// The armoury's guns come from the catalogue: its entries with their figures, and the real
// display models of both kinds of rifle.
#include <gtest/gtest.h>

#include "content/guns/gun_catalogue.h"
#include "content/menu/armoury_catalogue.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/headless_world.h"

namespace content {
namespace {

using ArmouryGunsTest = sc::test::HeadlessWorldTest;

TEST_F(ArmouryGunsTest, ShowsEveryCatalogueRifleWithItsFiguresAndModel) {
  const GunCatalogue& guns = DefaultGunCatalogue();
  const ArmouryCatalogue shown = LoadArmouryCatalogue();
  ASSERT_EQ(shown.assaults.size(), 6u);
  ASSERT_EQ(shown.snipers.size(), guns.snipers.size());
  for (bool sniper : {true, false}) {
    const auto& list = sniper ? shown.snipers : shown.assaults;
    for (size_t i = 0; i < list.size(); ++i) {
      const GunSpec& gun = sniper ? guns.snipers[i] : guns.assaults[i];
      SCOPED_TRACE(gun.name);
      const ArmouryGun& g = list[i];
      EXPECT_EQ(g.name, gun.name);
      EXPECT_EQ(g.price, gun.price);
      EXPECT_FLOAT_EQ(g.accuracy, gun.stats.accuracy);
      EXPECT_FLOAT_EQ(g.fireRate, gun.stats.fireRate);
      EXPECT_FLOAT_EQ(g.reloadTime, gun.stats.reloadTime);
      EXPECT_FLOAT_EQ(g.magazine, gun.stats.magazine);
      // The rifle's own parts, not a one-mesh stand-in.
      sc::GameObject* model = BuildArmouryModel(sniper, static_cast<int>(i) + 1, Make("Stage"));
      ASSERT_NE(model, nullptr);
      EXPECT_EQ(model->GetComponentsInChildren<sc::MeshRenderer>(true).size(), sniper ? 5u : 6u);
    }
  }
  EXPECT_FLOAT_EQ(shown.assaults[0].reloadTime, kAssaultReloadSeconds);
  EXPECT_EQ(shown.assaults[0].price, 0);
}

}  // namespace
}  // namespace content
