// What the bot can be asked to play (one mission, a sweep, a soak), the economy it plays a sweep
// with, and its result line.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/assault_gunner.h"
#include "app/autoplay/autoplay_plan.h"
#include "app/autoplay/mission_result.h"
#include "app/autoplay/moment.h"

namespace autoplay {
namespace {

// A plan is either MODE:LEVEL or the name of a kind. Only the latter sets the sweep flag, and a
// refused text is known by its non-empty error.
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
  // Wild ends at level 29 here because its level 30 is an assault level.
  EXPECT_EQ(sweep.plan.missions.back(), (Mission{2, 29}));

  // Modes run from 0 to 2 and levels from 1 to 30; kinds are case-sensitive and take no level
  // after them.
  for (const char* bad : {"", "0", "0:", ":1", "a:1", "0:1x", "3:1", "-1:1", "0:0", "0:31", "Assault", "all:1"})
    EXPECT_FALSE(ParsePlan(bad).error.empty()) << "'" << bad << "'";
  EXPECT_NE(ParsePlan("sniper:").error.find(std::string(MissionKinds())), std::string::npos)
      << "the error names the kinds there are";
}

TEST(AutoplayPlan, TellsTheKindsApartByTheLevelTables) {
  // Dino 7 and 8 are assault levels, Deer and Wild 7 and 8 sniper levels; level 9 the reverse.
  struct Case {
    Mission mission;
    bool assault;
  } cases[] = {{{0, 1}, false}, {{0, 2}, true},  {{0, 7}, true},  {{0, 9}, false}, {{1, 7}, false},
               {{1, 9}, true},  {{2, 8}, false}, {{2, 30}, true}, {{0, 30}, true}};
  // Each mission is also parsed by its number, since a single assault level can be asked for just
  // like a sniper one.
  for (const Case& c : cases) {
    EXPECT_EQ(c.mission.assault(), c.assault) << c.mission.mode << ":" << c.mission.level;
    const PlanParse one = ParsePlan(std::to_string(c.mission.mode) + ":" + std::to_string(c.mission.level));
    ASSERT_TRUE(one.error.empty()) << one.error;
    EXPECT_EQ(one.plan.missions, std::vector<Mission>{c.mission});
  }

  const PlanParse assault = ParsePlan("assault");
  ASSERT_TRUE(assault.error.empty()) << assault.error;
  EXPECT_TRUE(assault.plan.sweep);
  // With the 41 sniper levels this makes 90, so every level of the three modes belongs to exactly
  // one kind.
  ASSERT_EQ(assault.plan.missions.size(), 49u);  // 17 Dino, 16 Deer, 16 Wild
  EXPECT_EQ(assault.plan.missions.front(), (Mission{0, 2}));
  // Index 17 is the first after Dino's 17 levels.
  EXPECT_EQ(assault.plan.missions[17], (Mission{1, 2}));
  EXPECT_EQ(assault.plan.missions.back(), (Mission{2, 30}));
  for (const Mission& m : assault.plan.missions) EXPECT_TRUE(m.assault()) << m.mode << ":" << m.level;

  // Every level once, mode by mode in level order.
  const PlanParse all = ParsePlan("all");
  ASSERT_TRUE(all.error.empty()) << all.error;
  ASSERT_EQ(all.plan.missions.size(), 90u);
  // Index 31, for example, is mode 31 / 30 = 1 and level 31 % 30 + 1 = 2.
  for (size_t i = 0; i < all.plan.missions.size(); ++i)
    EXPECT_EQ(all.plan.missions[i], (Mission{static_cast<int>(i / 30), static_cast<int>(i % 30) + 1})) << i;
}

TEST(AutoplayPlan, ReadsASoakRoundTheKindsItNames) {
  // With no kind named, a soak repeats the sniper round until it has the number of missions asked
  // for.
  const std::vector<Mission> round = AllSniperMissions();
  const PlanParse soak = ParsePlan("soak:500");
  ASSERT_TRUE(soak.error.empty()) << soak.error;
  EXPECT_TRUE(soak.plan.soak);
  EXPECT_TRUE(soak.plan.sweep);
  ASSERT_EQ(soak.plan.missions.size(), 500u);
  // The indexes sit around the wrap: 40 ends the first round of 41, 41 starts the second, and 499
  // falls on 499 % 41 = 7.
  for (size_t i : {size_t{0}, size_t{40}, size_t{41}, size_t{499}})
    EXPECT_EQ(soak.plan.missions[i], round[i % round.size()]) << "mission " << i + 1 << " of the soak";

  const PlanParse named = ParsePlan("soak:3:sniper");
  ASSERT_TRUE(named.error.empty()) << named.error;
  EXPECT_EQ(named.plan.missions, std::vector<Mission>(round.begin(), round.begin() + 3));
  // Naming a kind twice is accepted. The 43rd mission has index 42, and 42 % 41 = 1.
  const PlanParse twice = ParsePlan("soak:43:sniper,sniper");
  ASSERT_TRUE(twice.error.empty()) << twice.error;
  EXPECT_EQ(twice.plan.missions.back(), round[1]);
  EXPECT_FALSE(ParsePlan("sniper").plan.soak);

  // Kinds mix: the sniper round, then the assault round.
  const std::vector<Mission> assault = AllAssaultMissions();
  // The mixed round has 41 + 49 = 90 missions: indexes 0 to 40 are sniper, 41 to 89 assault, and
  // 90 starts again at the front.
  const PlanParse mixed = ParsePlan("soak:92:sniper,assault");
  ASSERT_TRUE(mixed.error.empty()) << mixed.error;
  EXPECT_EQ(mixed.plan.missions[40], round.back());
  EXPECT_EQ(mixed.plan.missions[41], assault.front());
  EXPECT_EQ(mixed.plan.missions[89], assault.back());
  EXPECT_EQ(mixed.plan.missions[90], round.front());
  // The kind "all" keeps level order instead of putting the sniper levels first, so 90 missions
  // are exactly one pass.
  EXPECT_EQ(ParsePlan("soak:90:all").plan.missions, AllMissions());

  // The count must be a whole number above zero and 100001 is already too many; a kind list may
  // not be empty or end in a comma, and free hunts cannot be soaked.
  for (const char* bad : {"soak", "soak:", "soak:0", "soak:-3", "soak:x", "soak:3x", "soak:100001", "soak:5:", "soak:5:sniper,",
                          "soak:5:free", "soak:5:Sniper"})
    EXPECT_FALSE(ParsePlan(bad).error.empty()) << "'" << bad << "'";
  EXPECT_NE(ParsePlan("soak:5:free").error.find(std::string(MissionKinds())), std::string::npos)
      << "the error names the kinds there are";
}

TEST(AutoplayPlan, ReadsFreeHuntsOneOrEveryPairOfTheLists) {
  // The form is free:COUNT:DIFFICULTY, so this is seven animals at difficulty 2.
  const PlanParse one = ParsePlan("free:7:2");
  ASSERT_TRUE(one.error.empty()) << one.error;
  ASSERT_EQ(one.plan.missions.size(), 1u);
  const Mission hunt = one.plan.missions[0];
  EXPECT_TRUE(hunt.freeHunt());
  // A free hunt counts as an assault mission, so code that branches on the kind takes the assault
  // path for it.
  EXPECT_TRUE(hunt.assault());
  EXPECT_EQ(hunt.huntMode(), game::HuntMode::FreeWorld);
  EXPECT_EQ(hunt.count, 7);
  EXPECT_EQ(hunt.difficulty, 2);
  EXPECT_FALSE(one.plan.sweep);

  // Both parts may be comma lists. Every count is paired with every difficulty, with the count as
  // the outer loop; more than one pair makes it a sweep.
  const PlanParse lists = ParsePlan("free:1,20:0,2");
  ASSERT_TRUE(lists.error.empty()) << lists.error;
  EXPECT_TRUE(lists.plan.sweep);
  std::vector<std::pair<int, int>> pairs;
  for (const Mission& m : lists.plan.missions) pairs.emplace_back(m.count, m.difficulty);
  EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 0}, {1, 2}, {20, 0}, {20, 2}})) << "count by count";

  // Counts go from 1 to 20 and difficulties from 0 to 2; the rows with 0, 21, 3 and -1 lie just
  // outside.
  for (const char* bad : {"free", "free:", "free:5", "free:5:", "free:0:1", "free:21:1", "free:5:3", "free:5:-1",
                          "free:5,:1", "free:5:1:1", "free:a:1"})
    EXPECT_FALSE(ParsePlan(bad).error.empty()) << "'" << bad << "'";
}

TEST(AutoplayPlan, RecommendsTheRifleTheArmouryWarnsAbout) {
  // Guns are numbered from 1, so gun n costs prices[n - 1].
  const std::vector<int> prices = {0, 1500, 5000, 12000};
  struct Case {
    Mission mission;
    int gun;
    int coins;
  } cases[] = {
      {{0, 1}, 1, 0},    {{0, 4}, 2, 1500},  {{0, 9}, 2, 1500},  {{0, 11}, 3, 5000}, {{0, 29}, 3, 5000},
      {{1, 1}, 1, 0},    {{1, 4}, 2, 1500},  {{1, 29}, 2, 1500}, {{2, 4}, 1, 0},     {{2, 5}, 2, 1500},
      // Assault levels: gun 2 from level 6 of every mode, gun 3 from Dino level 8.
      {{0, 2}, 1, 0},    {{0, 6}, 2, 1500},  {{0, 7}, 2, 1500},  {{0, 8}, 3, 5000},  {{0, 30}, 3, 5000},
      {{1, 3}, 1, 0},    {{1, 6}, 2, 1500},  {{1, 30}, 2, 1500}, {{2, 6}, 2, 1500},  {{2, 28}, 2, 1500},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecommendedGun(c.mission), c.gun) << c.mission.mode << ":" << c.mission.level;
    // A sweep mission is given the price of its recommended rifle: Dino 11 wants gun 3 and so gets
    // 5000, and gun 1 is free and gives 0.
    EXPECT_EQ(SweepCoins(c.mission, prices), c.coins) << c.mission.mode << ":" << c.mission.level;
  }
  EXPECT_EQ(SweepCoins({0, 11}, {0}), 0);  // a catalogue without the gun gives nothing
  // The free hunt: a better rifle the harder the hunt.
  for (int d = 0; d <= 2; ++d) EXPECT_EQ(RecommendedGun({Mission::kFreeHuntMode, 1, 10, d}), 2 + d) << "difficulty " << d;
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
  // 41.25 is exact in binary and lies halfway between two printed values; the line shows the even
  // one, 41.2.
  r.simSeconds = 41.25;
  EXPECT_EQ(ResultLine(r),
            "result mode=1 level=7 outcome=complete coins=2200 kills=3 head=2 brain=1 heart=1 lung=0 sim_seconds=41.2");
  r.complete = false;
  EXPECT_NE(ResultLine(r).find(" outcome=failed "), std::string::npos);
  // For a free hunt the line gives count and difficulty in place of the level, so the 1 stored as
  // level does not appear. Coins and hit counts carry over from above.
  r.mission = {Mission::kFreeHuntMode, 1, 20, 1};
  r.complete = true;
  r.kills = 20;
  EXPECT_EQ(ResultLine(r), "result mode=3 count=20 difficulty=1 outcome=complete coins=2200 kills=20 head=2 brain=1 "
                           "heart=1 lung=0 sim_seconds=41.2");
}

TEST(AutoplayGunner, ReadsTheMagazineCounter) {
  struct Case {
    const char* text;
    bool ok;
    int rounds, size;
  } cases[] = {{"20/20", true, 20, 20}, {"0/30", true, 0, 30}, {"7/0", true, 7, 0},  {"", false, 0, 0},
               {"20", false, 0, 0},     {"/20", false, 0, 0},  {"20/", false, 0, 0}, {"2 /20", false, 0, 0},
               {"-1/20", false, 0, 0},  {"3/4/5", false, 0, 0}};
  for (const Case& c : cases) {
    // Both start at a value no counter can show, so a parse that reports success without writing
    // them fails below. After a refused text they are not checked.
    int rounds = -9, size = -9;
    EXPECT_EQ(ReadBulletCount(c.text, rounds, size), c.ok) << "'" << c.text << "'";
    if (c.ok) {
      EXPECT_EQ(rounds, c.rounds) << "'" << c.text << "'";
      EXPECT_EQ(size, c.size) << "'" << c.text << "'";
    }
  }
}

TEST(AutoplayMoment, NamesEveryMoment) {
  for (const char* name : {"menu", "armoury", "loading", "objective", "scope", "bullet", "result"}) {
    const auto m = ParseMoment(name);
    ASSERT_TRUE(m) << name;
    EXPECT_EQ(MomentName(*m), name);
  }
  // Names are matched with their case.
  EXPECT_FALSE(ParseMoment("Menu"));
}

}  // namespace
}  // namespace autoplay
