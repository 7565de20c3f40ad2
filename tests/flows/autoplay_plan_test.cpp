// What the bot can be asked to play (one mission, a sweep, a soak), the economy it plays a sweep
// with, and its result line.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/autoplay_plan.h"
#include "app/autoplay/mission_result.h"
#include "app/autoplay/moment.h"

namespace autoplay {
namespace {

TEST(AutoplayPlan, ReadsOneMissionOrTheSweepAndRefusesTheRest) {
  const PlanParse one = ParsePlan("2:13");
  ASSERT_TRUE(one.error.empty()) << one.error;
  ASSERT_EQ(one.plan.missions.size(), 1u);
  EXPECT_EQ(one.plan.missions[0], (Mission{2, 13}));
  EXPECT_FALSE(one.plan.sweep);

  const PlanParse sweep = ParsePlan("sniper");
  ASSERT_TRUE(sweep.error.empty());
  EXPECT_TRUE(sweep.plan.sweep);
  EXPECT_EQ(sweep.plan.missions.size(), 41u);  // 13 Dino, 14 Deer, 14 Wild
  EXPECT_EQ(sweep.plan.missions.front(), (Mission{0, 1}));
  EXPECT_EQ(sweep.plan.missions.back(), (Mission{2, 29}));

  for (const char* bad : {"", "0", "0:", ":1", "a:1", "0:1x", "3:1", "-1:1", "0:0", "0:31", "0:2", "1:9", "assault"})
    EXPECT_FALSE(ParsePlan(bad).error.empty()) << "'" << bad << "'";
  EXPECT_NE(ParsePlan("0:2").error.find("assault"), std::string::npos);
}

TEST(AutoplayPlan, ReadsASoakRoundTheKindsItNames) {
  const std::vector<Mission> round = AllSniperMissions();
  const PlanParse soak = ParsePlan("soak:500");
  ASSERT_TRUE(soak.error.empty()) << soak.error;
  EXPECT_TRUE(soak.plan.soak);
  EXPECT_TRUE(soak.plan.sweep);
  ASSERT_EQ(soak.plan.missions.size(), 500u);
  for (size_t i : {size_t{0}, size_t{40}, size_t{41}, size_t{499}})
    EXPECT_EQ(soak.plan.missions[i], round[i % round.size()]) << "mission " << i + 1 << " of the soak";

  const PlanParse named = ParsePlan("soak:3:sniper");
  ASSERT_TRUE(named.error.empty()) << named.error;
  EXPECT_EQ(named.plan.missions, std::vector<Mission>(round.begin(), round.begin() + 3));
  const PlanParse twice = ParsePlan("soak:43:sniper,sniper");
  ASSERT_TRUE(twice.error.empty()) << twice.error;
  EXPECT_EQ(twice.plan.missions.back(), round[1]);
  EXPECT_FALSE(ParsePlan("sniper").plan.soak);

  for (const char* bad : {"soak", "soak:", "soak:0", "soak:-3", "soak:x", "soak:3x", "soak:100001", "soak:5:", "soak:5:sniper,",
                          "soak:5:assault", "soak:5:Sniper"})
    EXPECT_FALSE(ParsePlan(bad).error.empty()) << "'" << bad << "'";
  EXPECT_NE(ParsePlan("soak:5:assault").error.find(std::string(MissionKinds())), std::string::npos)
      << "the error names the kinds there are";
}

TEST(AutoplayPlan, RecommendsTheRifleTheArmouryWarnsAbout) {
  const std::vector<int> prices = {0, 1500, 5000, 12000};
  struct Case {
    Mission mission;
    int gun;
    int coins;
  } cases[] = {
      {{0, 1}, 1, 0},    {{0, 4}, 2, 1500},  {{0, 9}, 2, 1500},  {{0, 11}, 3, 5000}, {{0, 29}, 3, 5000},
      {{1, 1}, 1, 0},    {{1, 4}, 2, 1500},  {{1, 29}, 2, 1500}, {{2, 4}, 1, 0},     {{2, 5}, 2, 1500},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecommendedSniper(c.mission), c.gun) << c.mission.mode << ":" << c.mission.level;
    EXPECT_EQ(SweepCoins(c.mission, prices), c.coins) << c.mission.mode << ":" << c.mission.level;
  }
  EXPECT_EQ(SweepCoins({0, 11}, {0}), 0);  // a catalogue without the gun gives nothing
}

TEST(AutoplayResult, PrintsOneLineInTheFixedShape) {
  MissionResult r;
  r.mission = {1, 7};
  r.complete = true;
  r.coins = 2200;
  r.kills = 3;
  r.head = 2;
  r.brain = 1;
  r.heart = 1;
  r.lung = 0;
  r.simSeconds = 41.25;
  EXPECT_EQ(ResultLine(r),
            "result mode=1 level=7 outcome=complete coins=2200 kills=3 head=2 brain=1 heart=1 lung=0 sim_seconds=41.2");
  r.complete = false;
  EXPECT_NE(ResultLine(r).find(" outcome=failed "), std::string::npos);
}

TEST(AutoplayMoment, NamesEveryMoment) {
  for (const char* name : {"menu", "armoury", "loading", "objective", "scope", "bullet", "result"}) {
    const auto m = ParseMoment(name);
    ASSERT_TRUE(m) << name;
    EXPECT_EQ(MomentName(*m), name);
  }
  EXPECT_FALSE(ParseMoment("Menu"));
}

}  // namespace
}  // namespace autoplay
