// The gun catalogue: the shipped file (sniper and assault rifles), the progression and prices it
// promises, and the loader's complaints about bad files.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>

#include "content/guns/gun_catalogue.h"
#include "engine/platform/platform_files.h"

namespace content {
namespace {

using json = nlohmann::json;

// Loads the file on first use and keeps it for the whole run, so references into it stay valid.
// The load result is not looked at here; the tests using it check the gun counts first, before
// they follow a pointer to a gun.
const GunCatalogue& Shipped() {
  static const GunCatalogueLoad load = LoadGunCatalogue();
  return load.catalogue;
}

// Parses the file afresh on each call, so a test can spoil its copy without affecting the next.
json ShippedJson() { return json::parse(sc::PlatformFiles::ReadContentFile(kGunCatalogueFile).bytes); }

TEST(GunCatalogue, ShippedFileLoads) {
  const GunCatalogueLoad load = LoadGunCatalogue();
  ASSERT_TRUE(load.ok()) << load.error;
  const GunCatalogue& c = load.catalogue;
  ASSERT_GE(c.sniperCount(), 5);
  ASSERT_LE(c.sniperCount(), kMaxGunsPerType);
  std::set<std::string> names;
  for (const GunSpec& g : c.snipers) names.insert(g.name);
  EXPECT_EQ(static_cast<int>(names.size()), c.sniperCount()) << "gun names repeat";
  EXPECT_EQ(c.Sniper(1)->number, 1);
  // Guns are numbered from 1, and a number outside the list gives null instead of a neighbouring
  // gun.
  EXPECT_EQ(c.Sniper(0), nullptr);
  EXPECT_EQ(c.Sniper(c.sniperCount() + 1), nullptr);
  EXPECT_FALSE(c.Sniper(1)->hasXRayScope());
  EXPECT_TRUE(c.Sniper(2)->hasXRayScope());

  ASSERT_EQ(c.assaultCount(), 6);
  for (const GunSpec& g : c.assaults) names.insert(g.name);
  // The set still holds the sniper names, so a name used once in each list is caught as well.
  EXPECT_EQ(static_cast<int>(names.size()), c.sniperCount() + c.assaultCount()) << "gun names repeat";
  EXPECT_EQ(c.Assault(1)->price, 0);
  EXPECT_EQ(c.Assault(6)->number, 6);
  EXPECT_EQ(c.Assault(0), nullptr);
  EXPECT_EQ(c.Assault(7), nullptr);
  EXPECT_EQ(c.Assault(1)->sounds.fire, "assault_shot");
}

// Each later gun costs more, shows higher figures and really shoots better.
TEST(GunCatalogue, EveryLaterGunCostsMoreShowsMoreAndShootsBetter) {
  const GunCatalogue& c = Shipped();
  ASSERT_GE(c.sniperCount(), 5);
  // The number of rifles is also the top of those bars: with five rifles a figure of 5 fills the
  // bar and 6 would overrun it.
  const float guns = static_cast<float>(c.sniperCount());
  std::set<ScopeStyle> scopes;
  for (int n = 1; n <= c.sniperCount(); ++n) {
    const GunSpec& g = *c.Sniper(n);
    scopes.insert(g.scope);
    // The armoury fills the reload and magazine bars with value / number of guns.
    EXPECT_LE(g.stats.reloadTime / guns, 1.0f) << g.name;
    EXPECT_LE(g.stats.magazine / guns, 1.0f) << g.name;
    // Gun 1 has no gun before it to compare with; looking up number 0 would give null.
    if (n == 1) continue;
    const GunSpec& p = *c.Sniper(n - 1);
    SCOPED_TRACE(g.name);
    EXPECT_GT(g.price, p.price);
    EXPECT_GT(g.stats.accuracy, p.stats.accuracy);
    EXPECT_GT(g.stats.fireRate, p.stats.fireRate);
    // The displayed reload figure rises like the other bars, where more is better, while the
    // spread and the delay between shots fall.
    EXPECT_GT(g.stats.reloadTime, p.stats.reloadTime);
    EXPECT_GT(g.stats.magazine, p.stats.magazine);
    EXPECT_LT(g.rifle.spreadAim, p.rifle.spreadAim);
    EXPECT_LT(g.rifle.delayForShoot, p.rifle.delayForShoot);
    EXPECT_GT(g.rifle.magazine, p.rifle.magazine);
    EXPECT_GT(g.rifle.reserve, p.rifle.reserve);
    EXPECT_GT(g.rifle.zoomMultiplier, p.rifle.zoomMultiplier);
    EXPECT_NE(g.rifle.aimFOV, p.rifle.aimFOV);
  }
  EXPECT_EQ(static_cast<int>(scopes.size()), c.sniperCount()) << "each rifle has its own reticle";
}

// The assault rifles likewise; every one reloads on the rifle's fixed timetable and says so.
TEST(GunCatalogue, EveryLaterAssaultRifleCostsMoreShowsMoreAndShootsHarder) {
  const GunCatalogue& c = Shipped();
  ASSERT_EQ(c.assaultCount(), 6);
  std::set<std::tuple<AssaultStock, AssaultSight, Handguard>> builds;
  for (int n = 1; n <= c.assaultCount(); ++n) {
    const GunSpec& g = *c.Assault(n);
    SCOPED_TRACE(g.name);
    builds.insert({g.assaultLook.stock, g.assaultLook.sight, g.assaultLook.handguard});
    EXPECT_FLOAT_EQ(g.stats.reloadTime, kAssaultReloadSeconds);
    EXPECT_FLOAT_EQ(g.rifle.reloadSeconds, kAssaultReloadSeconds);
    EXPECT_FLOAT_EQ(g.stats.magazine, static_cast<float>(g.rifle.magazine)) << "the armoury shows the real magazine";
    // The view is 45 degrees less 10 for each step of zoom, so the multiplier has to stay under
    // 4.5; at 4.4 one degree is left.
    EXPECT_GT(45.0f - 10.0f * g.rifle.zoomMultiplier, 0.0f) << "the zoom toggle's aim view";
    if (n == 1) continue;
    const GunSpec& p = *c.Assault(n - 1);
    EXPECT_GT(g.price, p.price);
    EXPECT_GT(g.stats.accuracy, p.stats.accuracy);
    EXPECT_GT(g.stats.fireRate, p.stats.fireRate);
    EXPECT_GT(g.rifle.damage, p.rifle.damage);
    EXPECT_LT(g.rifle.delayForShoot, p.rifle.delayForShoot);
    EXPECT_GT(g.rifle.magazine, p.rifle.magazine);
    EXPECT_GT(g.rifle.reserve, p.rifle.reserve);
    EXPECT_GT(g.rifle.zoomMultiplier, p.rifle.zoomMultiplier);
    EXPECT_LT(g.rifle.spreadAim, p.rifle.spreadAim);
  }
  // Two rifles may share a stock, sight or handguard, but not all three.
  EXPECT_EQ(static_cast<int>(builds.size()), c.assaultCount()) << "each rifle is built its own way";
}

// Coins of a completed level, by the fixed reward rule, for a player who lands `heads` head shots.
int LevelReward(int level, int heads) { return level * 150 + heads * 500; }
// Adds up the rewards of the levels already finished, so the level itself is left out and level 1
// gives 0. Before level 4 that is 150 + 300 + 450 = 900 without head shots, and 2400 with one in
// each level.
int CoinsBefore(int level, int headsPerLevel) {
  int coins = 0;
  for (int l = 1; l < level; ++l) coins += LevelReward(l, headsPerLevel);
  return coins;
}
constexpr int kRewardedVideo = 1000;
// What the assault rifles recommended at Dino levels 6 and 8 may cost together.
constexpr int kAssaultUpgradeBudget = 6000;

// The armoury recommends the x-ray scope (gun 2) at Dino level 4 and a better rifle (gun 3) at 11.
TEST(GunCatalogue, RecommendedGunsAreAffordableWhenTheWarningFirstShows) {
  // Works from the prices in the shipped file, so changing a price or the reward rule can break
  // these limits. Each later purchase is paid from what the earlier ones leave.
  const GunCatalogue& c = Shipped();
  const int xray = c.Sniper(2)->price, better = c.Sniper(3)->price;
  // A good player: a head shot in every level, and the assault upgrades bought on the way.
  EXPECT_GE(CoinsBefore(4, 1), xray);
  // Ten levels with a head shot each bring 8250 + 5000 = 13250. Less the 6000 for assault rifles,
  // 7250 must cover both sniper rifles.
  EXPECT_GE(CoinsBefore(11, 1) - xray - kAssaultUpgradeBudget, better);
  // A weaker player, no special shots: one rewarded video closes the gap.
  EXPECT_LT(CoinsBefore(4, 0), xray) << "gun 2 should still be a goal";
  // Without head shots there are 900 coins, so together with the line above gun 2 must cost more
  // than 900 and at most 1900.
  EXPECT_GE(CoinsBefore(4, 0) + kRewardedVideo, xray);
  EXPECT_GE(CoinsBefore(11, 0) + kRewardedVideo - xray, better);
  // The assault upgrades: gun 2 by Dino level 6 and gun 3 by level 8 for a good player.
  EXPECT_LE(c.Assault(2)->price + c.Assault(3)->price, kAssaultUpgradeBudget);
  // Five levels bring 2250 + 2500 = 4750 and seven bring 4200 + 3500 = 7700. The x-ray rifle comes
  // off both sums, and assault gun 2 comes off the second as well.
  EXPECT_GE(CoinsBefore(6, 1) - xray, c.Assault(2)->price);
  EXPECT_GE(CoinsBefore(8, 1) - xray - c.Assault(2)->price, c.Assault(3)->price);
}

// One way to break a gun: a label for the failure text, the edit itself, and the start of the
// complaint expected after the gun's name.
struct SpoiltGun {
  const char* what;
  std::function<void(json&)> spoil;  // applied to gun 2 of the list
  const char* field;
};

// Each spoilt entry fails the whole load with "file: kind 2 ("name"): field: problem".
void ExpectRejected(const char* list, const char* kind, const SpoiltGun& c) {
  // Index 1 in the list is gun 2 in the message. The name is copied before the edit, which changes
  // the document in place.
  json doc = ShippedJson();
  json& gun = doc[list][1];
  const std::string name = gun["name"].get<std::string>();
  c.spoil(gun);
  const GunCatalogueLoad load = ParseGunCatalogue(doc.dump(), "guns.json");
  EXPECT_FALSE(load.ok()) << c.what;
  // One bad gun empties both lists, so a caller never gets half a catalogue.
  EXPECT_TRUE(load.catalogue.snipers.empty() && load.catalogue.assaults.empty()) << c.what;
  const std::string expected = fmt::format("guns.json: {} 2 (\"{}\"): {}", kind, name, c.field);
  // Searches for the text instead of comparing the whole message, so a case may give just the
  // field's name where the wording after it doesn't matter.
  EXPECT_NE(load.error.find(expected), std::string::npos) << c.what << "\n  got: " << load.error << "\n  want: " << expected;
}

TEST(GunCatalogue, BadEntriesNameTheFileTheGunAndTheField) {
  // Each edit breaks one thing and leaves the rest as shipped. The misspelt field, for instance,
  // is added beside the correct one, so the complaint can only be about the unknown name.
  const SpoiltGun snipers[] = {
      {"missing", [](json& g) { g["rifle"].erase("magazine"); }, "rifle.magazine: missing"},
      {"out of range", [](json& g) { g["rifle"]["magazine"] = 0; }, "rifle.magazine: must be from 1 to 200, not 0"},
      {"not a whole number", [](json& g) { g["rifle"]["reserve"] = 2.5; }, "rifle.reserve: must be a whole number"},
      {"wrong type", [](json& g) { g["rifle"]["spreadAim"] = "wide"; }, "rifle.spreadAim: must be a number"},
      {"zoom past the slider", [](json& g) { g["rifle"]["zoomMultiplier"] = 12; }, "rifle.zoomMultiplier"},
      {"percent", [](json& g) { g["stats"]["accuracy"] = 140; }, "stats.accuracy"},
      {"unknown scope", [](json& g) { g["scope"] = "laser"; }, "scope: 'laser' is not one of crosshair"},
      {"bad colour", [](json& g) { g["model"]["body"] = "green"; }, "model.body: 'green' is not a #rrggbb colour"},
      {"typo", [](json& g) { g["rifle"]["magzine"] = 4; }, "rifle.magzine: unknown field"},
      {"no model", [](json& g) { g.erase("model"); }, "model: missing"},
  };
  for (const SpoiltGun& c : snipers) ExpectRejected("snipers", "sniper", c);

  // The reload is the same for each assault rifle, so the file may not set it under "rifle" and
  // must show exactly 1.75 under "stats". A zoom of 4.5 is refused because it would bring the aim
  // view to 0 degrees.
  const SpoiltGun assaults[] = {
      {"no damage", [](json& g) { g["rifle"].erase("damage"); }, "rifle.damage: missing"},
      {"cadence under the guard", [](json& g) { g["rifle"]["delayForShoot"] = 0.05; }, "rifle.delayForShoot"},
      {"zoom past the toggle", [](json& g) { g["rifle"]["zoomMultiplier"] = 4.5; }, "rifle.zoomMultiplier"},
      {"a reload of its own", [](json& g) { g["rifle"]["reloadSeconds"] = 2; }, "rifle.reloadSeconds: unknown field"},
      {"a reload time not kept", [](json& g) { g["stats"]["reloadTime"] = 1.2; },
       "stats.reloadTime: must be 1.75 (every assault rifle's reload), not 1.2"},
      {"a scope", [](json& g) { g["scope"] = "duplex"; }, "scope: unknown field"},
      {"unknown sight", [](json& g) { g["model"]["sight"] = "laser"; }, "model.sight: 'laser' is not one of irons"},
      {"sniper model", [](json& g) { g["model"]["scopeLength"] = 0.3; }, "model.scopeLength: unknown field"},
      {"curve", [](json& g) { g["model"]["magazineCurve"] = 2; }, "model.magazineCurve: must be from 0 to 1"},
  };
  for (const SpoiltGun& c : assaults) ExpectRejected("assaults", "assault", c);
}

// Covers faults of the file as a whole: cut-off JSON, an empty or absent list, the wrong top-level
// type, and a path that does not exist.
TEST(GunCatalogue, BadFilesAreRejectedWithTheirName) {
  EXPECT_NE(ParseGunCatalogue("{ \"snipers\": [", "guns.json").error.find("guns.json: snipers[0]: not valid JSON"), std::string::npos);
  EXPECT_NE(ParseGunCatalogue("{ \"snipers\": [] }", "guns.json").error.find("guns.json: snipers: needs 1 to 15"),
            std::string::npos);
  EXPECT_NE(ParseGunCatalogue("[1, 2]", "guns.json").error.find("guns.json: snipers: missing"), std::string::npos);
  json noAssaults = ShippedJson();
  noAssaults.erase("assaults");
  EXPECT_NE(ParseGunCatalogue(noAssaults.dump(), "guns.json").error.find("guns.json: assaults: missing"), std::string::npos);
  json doc = ShippedJson();
  // With no name to quote, the message falls back to the kind and number alone.
  doc["snipers"][0].erase("name");
  EXPECT_NE(ParseGunCatalogue(doc.dump(), "guns.json").error.find("guns.json: sniper 1: name: missing"), std::string::npos);

  const GunCatalogueLoad load = LoadGunCatalogue("data/no_such_guns.json");
  EXPECT_FALSE(load.ok());
  EXPECT_EQ(load.error, "data/no_such_guns.json: no such content file");
}

}  // namespace
}  // namespace content
