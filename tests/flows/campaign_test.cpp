// The campaign the bot plays on earned coins: its plan, how it shops in the armoury, and its
// bookkeeping of tries, purchases and modes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/autoplay/autoplay_plan.h"
#include "app/autoplay/campaign_armoury.h"
#include "app/autoplay/campaign_run.h"
#include "engine/store/profile_store.h"
#include "game/profile/static_variables.h"

namespace autoplay {
namespace {

using game::StaticVariables;

TEST(CampaignPlan, OneModeOrAllThreeInUnlockOrder) {
  const PlanParse one = ParsePlan("campaign:1");
  ASSERT_TRUE(one.error.empty()) << one.error;
  EXPECT_EQ(one.plan.campaignModes, std::vector<int>{1});
  // A campaign plays every level of its mode, sniper and assault alike.
  ASSERT_EQ(one.plan.missions.size(), 30u);
  for (int level = 1; level <= 30; ++level) EXPECT_EQ(one.plan.missions[static_cast<size_t>(level - 1)], (Mission{1, level}));
  EXPECT_FALSE(one.plan.sweep) << "the campaign keeps its profile from mission to mission";

  const PlanParse all = ParsePlan("campaign");
  ASSERT_TRUE(all.error.empty()) << all.error;
  EXPECT_EQ(all.plan.campaignModes, (std::vector<int>{0, 1, 2, 3}));
  // Three modes of 30 levels, then three free hunts, which are mode 3 in the list above.
  ASSERT_EQ(all.plan.missions.size(), 93u);
  EXPECT_EQ(all.plan.missions[30], (Mission{1, 1}));
  EXPECT_EQ(all.plan.missions[89], (Mission{2, 30}));
  for (int difficulty = 0; difficulty <= 2; ++difficulty)
    EXPECT_EQ(all.plan.missions[static_cast<size_t>(90 + difficulty)], (Mission{3, 1, 20, difficulty}))
        << "then the largest free hunt at each difficulty";

  // Mode 3 cannot be asked for alone, though the full campaign ends with it, and a leading zero is
  // refused.
  for (const char* bad : {"campaign:", "campaign:3", "campaign:-1", "campaign:01", "campaign:0:1", "campaigns"})
    EXPECT_FALSE(ParsePlan(bad).error.empty()) << "'" << bad << "'";
  EXPECT_TRUE(ParsePlan("0:1").plan.campaignModes.empty());
}

TEST(CampaignArmoury, BuysTheWarnedRifleFirstAndKeepsBackForTheOtherKind) {
  const std::vector<int> snipers = {0, 1200, 6500, 12000}, assaults = {0, 1500, 4000, 9000};
  // An ownership string has one digit per gun, gun 1 first, so "101000000000000" owns guns 1 and
  // 3.
  const std::string none = "100000000000000";
  struct Case {
    const char* what;
    Mission mission;
    std::string ownedSnipers, ownedAssaults;
    int coins;
    int gun;
  } cases[] = {
      {"nothing affordable", {0, 1}, none, none, 1100, 1},
      {"the best affordable on a level without a warning", {0, 1}, none, none, 7000, 3},
      {"keeps the best owned when poor", {0, 1}, "101000000000000", none, 0, 3},
      // Dino 3 is an assault level; Dino 4 warns for the x-ray scope (sniper gun 2).
      {"saves for the x-ray scope of the next sniper level", {0, 3}, none, none, 2000, 1},
      {"buys the assault rifle once the x-ray money is spare", {0, 3}, none, none, 2700, 2},
      {"no saving once the x-ray scope is owned", {0, 3}, "110000000000000", none, 1500, 2},
      // Dino 4: the warned rifle is bought even when that leaves nothing for Dino 6's assault rifle.
      {"the warned rifle whatever comes next", {0, 4}, none, none, 1300, 2},
      {"better than the warned one with coins to spare", {0, 4}, none, none, 8000, 3},
      {"the reserve for Dino 6's assault rifle caps the upgrade", {0, 4}, none, none, 7500, 2},
      {"the last level keeps nothing back", {0, 29}, none, "111100000000000", 12000, 4},
  };
  for (const Case& c : cases) {
    const GunRack sniper{snipers, c.ownedSnipers}, assault{assaults, c.ownedAssaults};
    const bool isAssault = c.mission.assault();
    // The rack of the mission's own kind goes first, the other second, as the one to save for. On
    // Dino 3 with 2000 coins, the 1500 assault rifle would leave 500, short of the 1200 x-ray
    // scope, so gun 1 stays; 2700 leaves exactly 1200 and buys it. On Dino 4, gun 3 at 6500 needs
    // 1500 left over, which 8000 has and 7500 has not.
    EXPECT_EQ(CampaignGun(c.mission, isAssault ? assault : sniper, isAssault ? sniper : assault, c.coins), c.gun)
        << c.what;
  }
}

// Drives the campaign's bookkeeping without playing: tests set the balance and result by hand and
// read the report from a string stream.
class CampaignRunTest : public ::testing::Test {
 protected:
  CampaignRunTest() {
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    // These values belong to the process, so coins and guns set by one test would otherwise still
    // be there in the next.
    StaticVariables::ResetProcessValues();
  }

  // Plays mission `index`: the result screen leaves the balance at `coins`.
  void Play(CampaignRun& run, size_t index, bool complete, int coins, double now) {
    // Begin has to come before the new balance is set, since earnings are measured from the
    // balance it finds. Each mission lasts 60 simulated seconds.
    run.Begin(index, {now, 0});
    StaticVariables::mi_TotalCoins = coins;
    MissionResult r;
    r.mission = plan.missions[index];
    r.complete = complete;
    r.coins = coins;
    run.Record(r, false, {now + 60.0, 0}, out);
  }

  Plan plan = ParsePlan("campaign").plan;
  std::ostringstream out;
};

TEST_F(CampaignRunTest, ReplaysAFailedLevelThreeTimesThenEndsItsMode) {
  CampaignRun run(plan, {0, 1200}, {0, 1500});
  Play(run, 0, true, 650, 0.0);
  EXPECT_EQ(run.Next(), 1u);
  for (int attempt = 1; attempt <= 3; ++attempt) {
    Play(run, 1, false, 650 + 50 * attempt, 60.0 * attempt);
    EXPECT_EQ(run.Next(), 1u) << "attempt " << attempt;
    // Right after a result is recorded, this still leaves out the try just made: 0 after the first
    // failure, 2 after the third.
    EXPECT_EQ(run.earlierTries(), attempt - 1);
  }
  Play(run, 1, false, 850, 240.0);
  // Index 30 is Deer level 1; the rest of Dino is skipped.
  EXPECT_EQ(run.Next(), 30u) << "the fourth failure moves on to the next mode";
  // The earned figure runs over the whole campaign, so it includes the 650 from level 1. Five
  // plays of 60 seconds make the 5.0 minutes.
  EXPECT_NE(out.str().find("campaign mode=0 level=2 outcome=failed coins=850 earned=850 gun=1 tries=4 warning=no\n"
                           "campaign mode=0 completed=1 failed=1 coins=850 retries=3 sim_minutes=5.0 rewarded_ads=0\n"),
            std::string::npos)
      << out.str();
  EXPECT_FALSE(run.allCompleted());
}

TEST_F(CampaignRunTest, ReportsPurchasesAndCountsThemAsEarned) {
  CampaignRun run(plan, {0, 1200}, {0, 1500});
  StaticVariables::mi_TotalCoins = 2000;
  // The purchase must follow this call, which fixes the guns and coins it is compared with.
  run.Begin(0, {0.0, 0});
  // The x-ray scope is bought in the armoury, then the mission pays 450.
  StaticVariables::strUnlockedSnipers = StaticVariables::WithGunOwned(StaticVariables::strUnlockedSnipers.get(), 2);
  StaticVariables::mi_Selected_Sniper = 2;
  // Leaves 1250. Adding back the 1200 spent and taking off the starting 2000 gives the 450
  // reported as earned.
  StaticVariables::mi_TotalCoins = 2000 - 1200 + 450;
  MissionResult r;
  r.mission = {0, 1};
  r.complete = true;
  r.coins = StaticVariables::mi_TotalCoins;
  // The second argument is what the report prints as warning=yes or warning=no.
  run.Record(r, true, {120.0, 0}, out);
  EXPECT_EQ(out.str(),
            "campaign bought mode=0 level=1 kind=sniper gun=2 price=1200\n"
            "campaign mode=0 level=1 outcome=complete coins=1250 earned=450 gun=2 tries=1 warning=yes\n");
}

TEST_F(CampaignRunTest, EveryModeToItsLastLevelCompletesTheCampaign) {
  CampaignRun run(plan, {0}, {0});
  for (size_t i = 0; i < plan.missions.size(); ++i) {
    // The balance is 100 times the index, so Wild's last level, index 89, closes its mode at 8900.
    Play(run, i, true, 100 * static_cast<int>(i), 60.0 * static_cast<double>(i));
    if (i + 1 < plan.missions.size()) {
      EXPECT_EQ(run.Next(), i + 1);
    }
  }
  // With nothing left to play, Next returns an empty value instead of an index.
  EXPECT_FALSE(run.Next());
  EXPECT_TRUE(run.allCompleted());
  EXPECT_NE(out.str().find("campaign mode=2 completed=30 failed=0 coins=8900 retries=0 sim_minutes=30.0 rewarded_ads=0\n"),
            std::string::npos);
  const std::ostringstream before(out.str());
  // Each mode was already summed up when its last mission was recorded, so closing adds no second
  // summary.
  run.Close({0.0, 0}, out);
  EXPECT_EQ(out.str(), before.str()) << "no mode is left open";
}

}  // namespace
}  // namespace autoplay
