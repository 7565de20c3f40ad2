// Whole flows through the real scenes with the bot at the controls: start-up scene, menu, mode,
// level list, armoury, loading screen, objective, the hunt, the result screen and back to the
// menu. Headless, seeded, fixed frame time.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "app/autoplay/autoplay_bot.h"
#include "app/autoplay/autoplay_run.h"
#include "content/guns/gun_catalogue.h"
#include "content/scenes/scene_list.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/deployment_settings.h"
#include "engine/store/profile_store.h"
#include "game/frontend/menu_handler.h"
#include "game/frontend/upgrade_manager.h"
#include "game/mission/level_info.h"
#include "game/profile/static_variables.h"
#include "tests/support/headless_world.h"

namespace autoplay {
namespace {

using game::StaticVariables;

class MissionFlowTest : public sc::test::HeadlessWorldTest {
 protected:
  MissionFlowTest() {
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    StaticVariables::ResetProcessValues();
    // No promotion list: its download would finish after a wall-clock time.
    sc::DeploymentSettings settings = sc::DeploymentSettings::Get();
    savedSettings_ = settings;
    settings.promotionListUrl.clear();
    sc::DeploymentSettings::Set(settings);
    content::RegisterScenes(world.scenes());
    world.SetHeadless(true);
    world.scenes().LoadScene(0);
  }
  ~MissionFlowTest() override {
    sc::ProfileStore::Close();
    sc::DeploymentSettings::Set(savedSettings_);
  }

  // Runs the bot on `plan` until it is done; `eachFrame` runs before every frame.
  void Play(const std::string& plan, std::optional<int> coins = std::nullopt,
            const std::function<void()>& eachFrame = {}) {
    BotOptions options;
    options.plan = ParsePlan(plan).plan;
    options.coins = coins;
    for (const content::GunSpec& gun : content::DefaultGunCatalogue().snipers) options.sniperPrices.push_back(gun.price);
    for (const content::GunSpec& gun : content::DefaultGunCatalogue().assaults) options.assaultPrices.push_back(gun.price);
    bot_ = std::make_unique<AutoplayBot>(world, options, out_);
    const long long cap = FrameCap(options);
    for (long long i = 0; i < cap && !bot_->finished(); ++i) {
      if (eachFrame) eachFrame();
      bot_->Tick();
      Step();
    }
    ASSERT_TRUE(bot_->finished()) << out_.str();
  }

  sc::DeploymentSettings savedSettings_;
  sc::LogCapture log_;  // the game logs every step of the way
  std::ostringstream out_;
  std::unique_ptr<AutoplayBot> bot_;
};

TEST_F(MissionFlowTest, DinoLevelOnePaysUnlocksAndReturnsToTheLevelList) {
  Play("0:1");
  ASSERT_EQ(bot_->results().size(), 1u);
  const MissionResult& r = bot_->results()[0];
  EXPECT_TRUE(r.complete) << out_.str();
  EXPECT_EQ(bot_->exitCode(), 0);
  EXPECT_GE(r.kills, 1);
  const int reward = (1 + r.heart + r.lung) * 150 + r.head * 500 + r.brain * 300;
  EXPECT_EQ(r.coins, reward);
  EXPECT_EQ(StaticVariables::mi_TotalCoins.get(), reward);
  EXPECT_EQ(StaticVariables::mi_UnlockedLevels.get(), 2);
  EXPECT_EQ(StaticVariables::mi_UnlockedLevels_Original.get(), 2);
  EXPECT_EQ(out_.str(), ResultLine(r) + "\n");

  // Level 1 is not a fourth level: the menu reopens on the Dino level list.
  EXPECT_EQ(world.activeScene().name(), "0_Menu");
  EXPECT_TRUE(StaticVariables::mb_ShowLevelsel);
  EXPECT_FALSE(StaticVariables::mb_ShowModeSel);
  game::MenuHandler* menu = game::MenuHandler::_instance.get();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->mg_LvlSel->activeInHierarchy());
  EXPECT_FALSE(menu->mg_DeerLevelSel->activeInHierarchy());
  EXPECT_FALSE(menu->mg_WildLevelSel->activeInHierarchy());
}

TEST_F(MissionFlowTest, ALockedXRayLevelIsUnlockedAndTheRecommendedRifleBought) {
  const int price = content::DefaultGunCatalogue().Sniper(2)->price;
  Play("0:4", price);
  ASSERT_EQ(bot_->results().size(), 1u);
  const MissionResult& r = bot_->results()[0];
  EXPECT_NE(out_.str().find("autoplay: Dino level 4 was locked; unlocked it in the profile\n"), std::string::npos);
  // The armoury recommends the x-ray scope here: bought with every coin, then selected.
  EXPECT_TRUE(StaticVariables::IsGunOwned(StaticVariables::strUnlockedSnipers.get(), 2));
  EXPECT_EQ(StaticVariables::mi_Selected_Sniper.get(), 2);
  ASSERT_TRUE(r.complete) << out_.str();
  // Only organs take hits on an x-ray level: every kill was a special shot.
  EXPECT_EQ(r.heart + r.lung + r.brain, r.kills);
  EXPECT_EQ(r.coins, (4 + r.heart + r.lung) * 150 + r.head * 500 + r.brain * 300);
  // Level 4 is a fourth level: the menu reopens on the mode page.
  EXPECT_TRUE(StaticVariables::mb_ShowModeSel);
  EXPECT_EQ(StaticVariables::mi_UnlockedLevels.get(), 5);
}

// Assault levels go through the armoury's assault page (buying the recommended rifle there), every
// wave and the walks between them.
TEST_F(MissionFlowTest, AnAssaultLevelIsFoughtWaveByWaveWithTheRecommendedRifle) {
  struct Case {
    const char* plan;
    int gun;
  } cases[] = {{"0:2", 1}, {"1:6", 2}};
  for (const Case& c : cases) {
    out_.str("");
    int waves = 0, creatures = 0;
    Play(c.plan, content::DefaultGunCatalogue().Assault(c.gun)->price, [&] {
      const game::LevelInfo* level = game::LevelInfo::_instance.get();
      if (level && level->m_PlayerType == game::LevelInfo::e_PlayerType::Assault && waves == 0) {
        waves = static_cast<int>(level->AssaultInfo.m_Waves.size());
        for (const auto& w : level->AssaultInfo.m_Waves)
          if (w.mg_DinoObj) creatures += w.mg_DinoObj->transform().childCount();
      }
    });
    ASSERT_EQ(bot_->results().size(), 1u) << c.plan;
    const MissionResult& r = bot_->results()[0];
    EXPECT_TRUE(r.complete) << c.plan << "\n" << out_.str();
    EXPECT_GE(waves, 2) << c.plan;
    EXPECT_EQ(r.kills, creatures) << c.plan;
    EXPECT_TRUE(StaticVariables::IsGunOwned(StaticVariables::strUnlockedAssaults.get(), c.gun)) << c.plan;
    EXPECT_EQ(StaticVariables::mi_Selected_Assault.get(), c.gun) << c.plan;
    EXPECT_EQ(StaticVariables::strUnlockedSnipers.get(), "100000000000000") << c.plan;
  }
}

TEST_F(MissionFlowTest, AStoredRifleOutsideTheCatalogueStillLeadsToTheHunt) {
  StaticVariables::mi_Selected_Sniper = 999;
  Play("0:1");
  ASSERT_EQ(bot_->results().size(), 1u);
  EXPECT_TRUE(bot_->results()[0].complete) << out_.str();
  EXPECT_EQ(StaticVariables::mi_Selected_Sniper.get(), 1);
}

// An armoury the bot cannot drive ends the run at once with the reason, not at the stuck timeout.
TEST_F(MissionFlowTest, AnArmouryThatCannotBeDrivenEndsTheRunWithTheReason) {
  struct Case {
    const char* what;
    std::function<void(game::UpgradeManager&)> spoil;  // each frame while the armoury is open
    std::string line;
  };
  const int rifles = content::DefaultGunCatalogue().sniperCount();
  const Case cases[] = {
      {"a rifle outside the catalogue", [](game::UpgradeManager& um) { um.mi_GunID = 999; },
       fmt::format("autoplay: giving up in the armoury, taking sniper rifle 2: it shows rifle 999, not one of its {} rifles\n",
                   rifles)},
      {"arrows that do nothing", [](game::UpgradeManager& um) { um.mi_GunID = 1; },
       fmt::format("autoplay: giving up in the armoury, taking sniper rifle 2: {} presses on its arrows left rifle 1 on "
                   "show\n",
                   rifles + 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StaticVariables::strUnlockedSnipers = "110000000000000";  // the bot takes its best rifle, gun 2
    StaticVariables::mi_Selected_Sniper = 1;
    out_.str("");
    world.scenes().LoadScene(0);
    long long frames = 0;
    Play("0:1", std::nullopt, [&] {
      ++frames;
      game::UpgradeManager* um = game::UpgradeManager::_instance.get();
      if (um && um->gameObject().activeInHierarchy()) c.spoil(*um);
    });
    ASSERT_EQ(bot_->results().size(), 1u);
    EXPECT_FALSE(bot_->results()[0].complete);
    EXPECT_EQ(bot_->exitCode(), 1);
    EXPECT_EQ(out_.str().substr(0, out_.str().find('\n') + 1), c.line) << out_.str();
    EXPECT_LT(static_cast<double>(frames) * kFrameTime, BotSettings{}.stuckSeconds) << "before the stuck timeout";
  }
}

}  // namespace
}  // namespace autoplay
