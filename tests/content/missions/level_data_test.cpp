// The shipped level files against the launch table and the hunting and assault rules of the
// content brief.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/creatures/species_catalogue.h"
#include "content/guns/gun_catalogue.h"
#include "content/hud/mission_hud.h"
#include "content/missions/hunted_creature.h"
#include "content/missions/level_loader.h"
#include "content/missions/assault_mission_scene.h"
#include "content/missions/level_object_builder.h"
#include "content/missions/sniper_mission_scene.h"
#include "content/missions/stand_frame.h"
#include "game/frontend/mission_scene_table.h"
#include "game/profile/static_variables.h"

namespace {

using content::CreatureRole;
using content::CreatureSpec;
using content::LevelSpec;
using SV = game::StaticVariables;

constexpr float kMaul = 10.0f;          // a camper's bar empties in about 10 s of mauling
constexpr float kWreck = 3.0f;          // a camp's, in a few seconds once a whole attacker is inside
constexpr float kWaveGap = 4.0f;        // the shortest gap between two releases of a wave
constexpr float kFlierAllowance = 35.0f;  // seconds a flier gives before its third strike

// The three shipped files, each loaded with the real species check.
const std::vector<LevelSpec>& Shipped() {
  // The files are loaded once, on the first call, so a load failure is reported in whichever test
  // asks first. Later calls share the same vector, which is why pointers from Find stay good for
  // the whole run.
  static const std::vector<LevelSpec> levels = [] {
    std::vector<LevelSpec> all;
    content::LevelLoadOptions options;
    options.knownSpecies = content::IsKnownSpecies;
    for (int mode = 0; mode < 3; ++mode) {
      auto r = content::LoadLevels(content::LevelContentPath(game::HuntModeOf(mode)), options);
      EXPECT_TRUE(r.ok()) << r.error;
      // Guards against a file that loads well but declares another mode than the one its path was
      // made for.
      EXPECT_EQ(game::ModeIndex(r.file.mode), mode);
      for (LevelSpec& l : r.file.levels) all.push_back(std::move(l));
    }
    return all;
  }();
  return levels;
}

// Gives null when the files hold no such level, so a caller that wants a readable failure asserts
// on the result first.
const LevelSpec* Find(int mode, int level) {
  for (const LevelSpec& l : Shipped())
    if (game::ModeIndex(l.mode) == mode && l.level == level) return &l;
  return nullptr;
}

// Mode 0 is Dino and 1 is Deer; any other number falls through to the Wild list.
const std::vector<int>& SniperLevels(int mode) {
  return mode == 0 ? SV::_iSniperLevels : mode == 1 ? SV::_iSniperDeerLevels : SV::_iSniperWildLevels;
}

// Turns both bearings into ground points in the level's own stand frame, so this is the true gap
// between the two places and not the difference of their ranges.
float Distance(const LevelSpec& l, const content::Bearing& a, const content::Bearing& b) {
  const content::StandFrame s = content::StandFrame::Of(l);
  return glm::length(s.Point(a) - s.Point(b));
}

// Seconds the creature gives the player once it moves: to its goal, to the player, or until the
// bystander is lost.
float Allowance(const LevelSpec& l, const CreatureSpec& c) {
  // A creature that responds from the start is timed at its run, others at their walk. The charge
  // case below ignores this and always uses the run speed.
  const float speed = c.respondInStart ? c.runSpeed : c.walkSpeed;
  switch (c.role) {
    // A runner must have a goal here, since it is read without a check.
    case CreatureRole::RunAway: return Distance(l, c.spawn, *c.goal) / speed;
    // The charge ends at striking distance, not at the player: from 150 m with a reach of 6 m at
    // 12 m/s it takes 144 / 12 = 12 s.
    case CreatureRole::ChargePlayer: return (c.spawn.distance - c.attackDistance) / c.runSpeed;
    case CreatureRole::AttackBystander: {
      // The creature names its victim by index into the level's own bystander list. The time to
      // empty the victim's bar is added to the time to reach it.
      const content::BystanderSpec& b = l.bystanders[static_cast<size_t>(c.bystander)];
      return Distance(l, c.spawn, b.at) / speed + (b.kind == content::BystanderKind::Camp ? kWreck : kMaul);
    }
    case CreatureRole::Fly: break;
  }
  return kFlierAllowance;
}

// The first failure that needs no shot to set it off (a wave release or a creature already on
// the move), or nothing when every creature waits for the alert.
std::optional<float> EarliestUnprovokedFailure(const LevelSpec& l) {
  std::optional<float> best;
  for (size_t i = 0; i < l.creatures.size(); ++i) {
    const CreatureSpec& c = l.creatures[i];
    // Fliers never set the clock, even in a wave-based level.
    if (c.role == CreatureRole::Fly) continue;
    const bool moving = c.respondInStart || c.state == content::StartState::Walk || c.state == content::StartState::Run;
    // In a wave-based level every creature on the ground counts, because its release waits for no
    // shot. Elsewhere only those already moving do.
    if (!l.waveBased && !moving) continue;
    // The index in the list stands for the release order, at the shortest gap. The third creature
    // (i = 2) with an allowance of 25 s fails the level at 2 * 4 + 25 = 33 s.
    const float t = (l.waveBased ? kWaveGap * static_cast<float>(i) : 0.0f) + Allowance(l, c);
    // The smallest time wins, not the first found: a later release may still be the earliest
    // failure if its creature is fast or close.
    best = best ? std::min(*best, t) : t;
  }
  return best;
}

struct Launch {
  int mode, level;
};

// A sniper level's creatures, or every wave's of an assault level.
std::vector<CreatureSpec> AllCreatures(const LevelSpec& l) {
  std::vector<CreatureSpec> out = l.creatures;
  for (const content::WaveSpec& w : l.waves) out.insert(out.end(), w.creatures.begin(), w.creatures.end());
  return out;
}

// The cases come from the launch table and not from the loaded files, so a level that is launched
// but absent from the files still gets a test, and that test fails.
std::vector<Launch> EverySniperLevel() {
  std::vector<Launch> out;
  for (int mode = 0; mode < 3; ++mode)
    for (int level : SniperLevels(mode)) out.push_back({mode, level});
  return out;
}

class EverySniperLevelTest : public ::testing::TestWithParam<Launch> {};

TEST_P(EverySniperLevelTest, LoadsAndIsBuiltIntoTheSceneItIsLaunchedInto) {
  const auto [mode, number] = GetParam();
  const LevelSpec* l = Find(mode, number);
  ASSERT_NE(l, nullptr) << "mode " << mode << " level " << number << " is missing";
  // The scene is written in the level file and also chosen by the launch table; the two have to
  // agree or the level would be launched into a scene it was not made for.
  EXPECT_EQ(l->scene, game::MissionSceneFor(game::HuntModeOf(mode), number));
  EXPECT_FALSE(l->objective.empty());
  EXPECT_FALSE(l->creatures.empty());
}

TEST_P(EverySniperLevelTest, FollowsTheHuntingRules) {
  const auto [mode, number] = GetParam();
  const LevelSpec* found = Find(mode, number);
  ASSERT_NE(found, nullptr);
  const LevelSpec& l = *found;
  for (size_t i = 0; i < l.creatures.size(); ++i) {
    const CreatureSpec& c = l.creatures[i];
    SCOPED_TRACE(c.species + " #" + std::to_string(i + 1));
    EXPECT_GE(c.spawn.distance, 80.0f);
    EXPECT_LE(c.spawn.distance, 250.0f);
    switch (c.role) {
      case CreatureRole::RunAway: {
        // The lower bound leaves time to find and hit the runner, the upper one keeps it from
        // dawdling. A walk of 90 m at 3 m/s gives 30 s and passes.
        const float t = Allowance(l, c);
        EXPECT_GE(t, 20.0f);
        EXPECT_LE(t, 60.0f);
        EXPECT_GT(c.goal->distance, c.spawn.distance) << "a runner flees away from the player";
        // ...and across the view, so it shows its flank rather than its tail.
        const content::StandFrame stand = content::StandFrame::Of(l);
        const sc::Vector2 away = glm::normalize(stand.Point(c.spawn) - stand.origin);
        const sc::Vector2 run = glm::normalize(stand.Point(*c.goal) - stand.Point(c.spawn));
        // Both vectors have unit length, so the dot product is the cosine of the angle between
        // them, and it must be below cos 40, about 0.77. A run 30 degrees off the line of sight
        // gives 0.87 and fails; one at 60 degrees gives 0.5 and passes.
        EXPECT_LT(glm::dot(away, run), std::cos(sc::math::kDeg2Rad * 40.0f));
        break;
      }
      case CreatureRole::ChargePlayer: EXPECT_GT(c.spawn.distance, 120.0f); break;
      case CreatureRole::AttackBystander: EXPECT_GE(Allowance(l, c), 20.0f); break;
      case CreatureRole::Fly: EXPECT_EQ(mode, 0) << "only the Dino mode has a flier"; break;
    }
  }
  // Whether a level shows a clock and what the clock reads both follow from this one value, so a
  // change to a spawn, a speed or the creature order can call for a new time limit.
  const std::optional<float> unprovoked = EarliestUnprovokedFailure(l);
  if (l.timeLimit > 0.0f) {
    // The clock counts down to the first escape that needs no shot to start it.
    ASSERT_TRUE(unprovoked) << "a clock on a level where nothing moves before the first shot";
    // Together with the next check this leaves a window of two seconds: if the earliest failure
    // comes at 33 s, the limit must lie from 31 to 33 s.
    EXPECT_LE(l.timeLimit, *unprovoked);
    EXPECT_GE(l.timeLimit, *unprovoked - 2.0f);
  } else {
    EXPECT_FALSE(unprovoked) << "a level with creatures on the move from the start shows the clock";
  }
}

// Both suites take their case names from here. Test names must be unique within a suite, so the
// name has to differ for each pair of mode and level.
std::string LaunchName(const ::testing::TestParamInfo<Launch>& info) {
  return content::LevelObjectName(game::HuntModeOf(info.param.mode), info.param.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, EverySniperLevelTest, ::testing::ValuesIn(EverySniperLevel()), LaunchName);

TEST(LevelData, HoldsEveryLevelOfEveryMode) {
  // The totals are fixed, so adding or removing a level means updating them: 90 in all, of which
  // 49 are assault levels and the other 41 are not.
  EXPECT_EQ(Shipped().size(), 90u);
  size_t assault = 0;
  for (const LevelSpec& l : Shipped()) assault += l.assault() ? 1 : 0;
  EXPECT_EQ(assault, 49u);
}

TEST(LevelData, TheFirstLevelOfEachModeIsOneCalmCreatureClose) {
  for (int mode = 0; mode < 3; ++mode) {
    const LevelSpec* l = Find(mode, 1);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->creatures.size(), 1u) << "mode " << mode;
    const CreatureSpec& c = l->creatures[0];
    EXPECT_GE(c.spawn.distance, 80.0f);
    EXPECT_LE(c.spawn.distance, 100.0f);
    EXPECT_TRUE(c.state == content::StartState::Eat || c.state == content::StartState::Idle);
    EXPECT_EQ(c.role, CreatureRole::RunAway);
    EXPECT_FALSE(c.respondInStart);
    // The limit is on health alone; no gun's damage is looked up here.
    EXPECT_LE(c.health, 50.0f) << "one body shot brings it down";
    EXPECT_FALSE(l->xray || l->weakPoints || l->waveBased);
  }
}

TEST(LevelData, SpecialLevelsAreWhereTheGameIntroducesThem) {
  // Each map goes from mode index to level numbers. Reading a mode with no entry creates an empty
  // set, so the checks below need no lookup test.
  std::map<int, std::set<int>> weak, xray, fliers, waves, guarded;
  for (const LevelSpec& l : Shipped()) {
    if (l.weakPoints) weak[game::ModeIndex(l.mode)].insert(l.level);
    if (l.xray) xray[game::ModeIndex(l.mode)].insert(l.level);
    if (l.waveBased) waves[game::ModeIndex(l.mode)].insert(l.level);
    if (l.guarded()) guarded[game::ModeIndex(l.mode)].insert(l.level);
    // Only the level's own creature list is read, so a flier in an assault wave does not count
    // towards the total below.
    for (const CreatureSpec& c : l.creatures)
      if (c.role == CreatureRole::Fly) fliers[game::ModeIndex(l.mode)].insert(l.level);
  }
  // The objective screen's weak-point hint shows on these Dino levels.
  EXPECT_EQ(weak[0], (std::set<int>{9, 24, 29}));
  EXPECT_TRUE(weak[1].empty());
  EXPECT_TRUE(weak[2].empty());
  // The x-ray popup introduces the scope on Dino and Deer level 4.
  EXPECT_TRUE(xray[0].count(4));
  EXPECT_TRUE(xray[1].count(4));
  for (int mode = 0; mode < 3; ++mode) {
    EXPECT_GE(xray[mode].size(), 2u) << "mode " << mode;
    EXPECT_FALSE(waves[mode].empty()) << "mode " << mode;
    EXPECT_FALSE(guarded[mode].empty()) << "mode " << mode;
  }
  EXPECT_GE(fliers[0].size(), 2u);
}

TEST(LevelData, EachModeHuntsItsOwnKindOfCreature) {
  const std::set<std::string> herd{"Deer", "Zebra", "Camel", "Giraffe", "Buffalo"};
  const auto& catalogue = content::SpeciesCatalogue::Default();
  std::map<int, std::set<std::string>> seen;
  for (const LevelSpec& l : Shipped())
    for (const CreatureSpec& c : AllCreatures(l)) {
      const content::SpeciesInfo* s = catalogue.Find(c.species);
      ASSERT_NE(s, nullptr) << c.species;
      // Compares two truths, so it works both ways: Dino levels may hold only dinosaurs, and the
      // other modes none.
      EXPECT_EQ(s->dinosaur, l.mode == game::HuntMode::Dino) << c.species << " in mode " << game::ModeIndex(l.mode);
      if (l.mode == game::HuntMode::Deer) {
        EXPECT_TRUE(herd.count(c.species)) << c.species << " is no deer-mode animal";
      }
      seen[game::ModeIndex(l.mode)].insert(c.species);
    }
  // Sets drop repeats, so this counts different species over all Dino levels, waves included,
  // however often each appears.
  EXPECT_GE(seen[0].size(), 10u);
  EXPECT_TRUE(seen[1].count("Deer"));
  for (const char* predator : {"Lion", "Cheetah", "Hyena", "Rhino", "Hippo", "Gorilla"})
    EXPECT_TRUE(seen[2].count(predator)) << predator;
}

// Pressure: how many creatures per second of grace the level gives, summed over its creatures.
float Pressure(const LevelSpec& l) {
  float p = 0.0f;
  // A shorter allowance weighs more: creatures giving 20 s and 40 s add 0.05 + 0.025 = 0.075.
  for (const CreatureSpec& c : l.creatures) p += 1.0f / Allowance(l, c);
  return p;
}

TEST(LevelData, DifficultyRisesWithinEachModeAndFromModeToMode) {
  float means[3] = {};
  for (int mode = 0; mode < 3; ++mode) {
    std::vector<float> p;
    for (int level : SniperLevels(mode)) p.push_back(Pressure(*Find(mode, level)));
    // With an odd count the middle level goes to the later half: five levels split into two and
    // three.
    const size_t half = p.size() / 2;
    float early = 0.0f, late = 0.0f;
    // The conditional picks which of the two sums is added to.
    for (size_t i = 0; i < p.size(); ++i) (i < half ? early : late) += p[i];
    early /= static_cast<float>(half);
    late /= static_cast<float>(p.size() - half);
    // Only the means of the halves are compared, so a single level may be easier than the one
    // before it without failing.
    EXPECT_GT(late, 1.3f * early) << "mode " << mode;
    for (float v : p) means[mode] += v / static_cast<float>(p.size());
    // The first of several equal minima is found, so a later level may tie with the first but not
    // fall below it.
    EXPECT_EQ(std::min_element(p.begin(), p.end()) - p.begin(), 0) << "the first level is the gentlest";
  }
  EXPECT_LT(means[0], means[1]);
  EXPECT_LT(means[1], means[2]);
}

// The rifle the armoury recommends by a level: the x-ray scope from Dino and Deer level 4 and
// Wild level 5, a better rifle from Dino level 11. Every level is won with it.
int ExpectedSniper(int mode, int level) {
  // This has to come before the general rule, which would give gun 2 for these levels. Dino level
  // 11 gives 3, Dino level 4 gives 2 and Wild level 4 gives 1.
  if (mode == 0 && level >= 11) return 3;
  return level >= (mode == 2 ? 5 : 4) ? 2 : 1;
}

TEST(LevelData, EveryCreatureReadsThroughTheExpectedScope) {
  constexpr float kMinPixels = 18.0f;  // on a 720-pixel-high screen, at the scope's full zoom
  const content::GunCatalogue& guns = content::DefaultGunCatalogue();
  ASSERT_GE(guns.sniperCount(), 5);
  for (const LevelSpec& l : Shipped()) {
    const content::GunSpec* gun = guns.Sniper(ExpectedSniper(game::ModeIndex(l.mode), l.level));
    ASSERT_NE(gun, nullptr);
    // The field of view in degrees at full zoom: 45 less the zoom range times the rifle's
    // multiplier. A larger multiplier narrows the view and makes the creature larger on screen.
    const float fov = 45.0f - content::MissionHudLayout::kZoomMax * gun->rifle.zoomMultiplier;
    for (const CreatureSpec& c : l.creatures) {
      const content::SpeciesInfo* s = content::SpeciesCatalogue::Default().Find(c.species);
      ASSERT_NE(s, nullptr);
      if (s->flies()) continue;
      // Side-on it shows its length, head-on its height: take the mean of the two.
      const float extent = std::sqrt(s->length * 2.0f * s->hipHeight);
      // For small angles size over distance is the angle in radians. An extent of 2 m at 100 m is
      // 0.02 rad or 1.15 degrees, which in a 15 degree view fills about 55 of the 720 pixels.
      const float pixels = sc::math::kRad2Deg * (extent / c.spawn.distance) / fov * 720.0f;
      EXPECT_GE(pixels, kMinPixels) << "mode " << game::ModeIndex(l.mode) << " level " << l.level << ": " << c.species << " at "
                                    << c.spawn.distance << " m through gun " << gun->number;
    }
  }
}

// Each creature of every shipped level on the ground of its scene, seen from the player's eye.
struct StandView {
  const char* scene;
  // The references point at locals of the loop that fills this in, so a check must use the view
  // during its call and not keep it.
  const content::Terrain& ground;
  const LevelSpec& level;
  const content::StandFrame& stand;
  sc::Vector3 eye;
  size_t index;
  const CreatureSpec& creature;
};

// Runs the check on each creature in the lists of the three sniper scenes' levels. Fliers are
// passed on too, so a check that only suits ground animals has to skip them itself.
template <class Check>
void ForEachCreatureFromItsStand(Check check) {
  for (const char* scene : {game::scenes::kSniperForest, game::scenes::kSniperSnow, game::scenes::kAutumnForest}) {
    std::vector<LevelSpec> levels;
    for (const LevelSpec& l : Shipped())
      if (l.scene == scene) levels.push_back(l);
    // The ground is shaped from all levels of the scene together, so moving one level's stand or
    // creatures can change the view in another. It is built once per scene, before its levels are
    // visited.
    const content::Terrain ground = content::TerrainFor(content::StyleOfScene(scene), levels);
    for (const LevelSpec& l : levels) {
      const content::StandFrame stand = content::StandFrame::Of(l);
      // The eye is 1.6 m above the ground at the stand.
      const sc::Vector3 eye = ground.OnGround(stand.origin, 1.6f);
      for (size_t i = 0; i < l.creatures.size(); ++i) check(StandView{scene, ground, l, stand, eye, i, l.creatures[i]});
    }
  }
}

TEST(LevelData, EveryCreatureCanBeSeenFromItsStand) {
  ForEachCreatureFromItsStand([](const StandView& v) {
    const CreatureSpec& c = v.creature;
    // A flier's view does not depend on a point one metre above the ground.
    if (c.role == CreatureRole::Fly) return;
    // Its back, a metre up, is in view over the ground between.
    EXPECT_TRUE(v.ground.LineClear(v.eye, v.ground.OnGround(v.stand.Point(c.spawn), 1.0f)))
        << v.scene << " mode " << game::ModeIndex(v.level.mode) << " level " << v.level.level << " creature "
        << v.index + 1 << " " << c.species;
  });
}

// A runner gives an attentive player 20 s or more: the ground does not hide it before then.
TEST(LevelData, EveryRunnerStaysInViewForItsFirstTwentySeconds) {
  constexpr float kInView = 20.0f;
  ForEachCreatureFromItsStand([&](const StandView& v) {
    const CreatureSpec& c = v.creature;
    if (c.role != CreatureRole::RunAway || !c.goal) return;
    const sc::Vector2 from = v.stand.Point(c.spawn), to = v.stand.Point(*c.goal);
    const float speed = c.respondInStart ? c.runSpeed : c.walkSpeed;
    const float length = glm::length(to - from);
    // A runner at 5 m/s is followed for 100 m, or to its goal if that is nearer.
    const float watched = std::min(length, kInView * speed);  // metres of the run
    // Its back, a metre up, every metre of the way.
    float hiddenAt = -1.0f;
    // A negative hiddenAt means never hidden, and the loop stops at the first metre out of sight.
    // Sampling goes by whole metres from the spawn, so a last part of a metre is not looked at.
    for (float m = 0.0f; m <= watched && hiddenAt < 0.0f; m += 1.0f)
      if (!v.ground.LineClear(v.eye, v.ground.OnGround(from + (to - from) * (m / length), 1.0f))) hiddenAt = m;
    // Dividing by the speed turns the metre of the run into the second at which the creature
    // vanishes, for the message.
    EXPECT_LT(hiddenAt, 0.0f) << v.scene << " mode " << game::ModeIndex(v.level.mode) << " level " << v.level.level
                              << " creature " << v.index + 1 << " " << c.species << " drops out of sight "
                              << hiddenAt / speed << " s into its run";
  });
}

// Assault levels.

const std::vector<int>& AssaultLevels(int mode) {
  return mode == 0 ? SV::_iAssaultLevels : mode == 1 ? SV::_iAssaultDeerLevels : SV::_iAssaultWildLevels;
}

// Taken from the launch table like the sniper cases, so a launched level missing from the files
// shows up as a failure.
std::vector<Launch> EveryAssaultLevel() {
  std::vector<Launch> out;
  for (int mode = 0; mode < 3; ++mode)
    for (int level : AssaultLevels(mode)) out.push_back({mode, level});
  return out;
}

// Seconds a charger takes to come within striking distance of the wave position.
float ReachTime(const CreatureSpec& c) { return (c.spawn.distance - c.attackDistance) / c.runSpeed; }

// The levels of an assault scene and its ground, built once.
struct AssaultScene {
  std::vector<LevelSpec> levels;
  content::Terrain ground;
};

// Builds a scene's ground on the first request and keeps it, as many level tests share it. Adding
// to a std::map leaves its other entries in place, so references handed out earlier stay valid.
const AssaultScene& SceneOf(const std::string& name) {
  static std::map<std::string, AssaultScene> scenes;
  auto it = scenes.find(name);
  if (it == scenes.end()) {
    std::vector<LevelSpec> levels;
    for (const LevelSpec& l : Shipped())
      if (l.scene == name) levels.push_back(l);
    content::Terrain ground = content::TerrainFor(content::AssaultStyleOfScene(name), levels);
    // The levels are moved only after the ground has been built from them; the other way round the
    // ground would see an empty list.
    it = scenes.emplace(name, AssaultScene{std::move(levels), std::move(ground)}).first;
  }
  return it->second;
}

class EveryAssaultLevelTest : public ::testing::TestWithParam<Launch> {
 protected:
  const LevelSpec& Level() {
    const LevelSpec* l = Find(GetParam().mode, GetParam().level);
    // Records the failure but does not end the test, so the method still has to return something:
    // a static empty level, which outlives the call.
    if (!l) ADD_FAILURE() << "missing";
    static const LevelSpec empty;
    return l ? *l : empty;
  }
};

TEST_P(EveryAssaultLevelTest, IsTwoToFiveWavesInTheSceneItIsLaunchedInto) {
  const auto [mode, number] = GetParam();
  const LevelSpec& l = Level();
  ASSERT_TRUE(l.assault());
  EXPECT_EQ(l.scene, game::MissionSceneFor(game::HuntModeOf(mode), number));
  EXPECT_TRUE(l.scene == game::scenes::kAssaultForest || l.scene == game::scenes::kAssaultDesert) << l.scene;
  EXPECT_FALSE(l.objective.empty());
  EXPECT_GE(l.waves.size(), 2u);
  EXPECT_LE(l.waves.size(), 5u);
  EXPECT_FLOAT_EQ(l.waves[0].position.distance, 0.0f) << "wave 1 is fought from the start";
}

TEST_P(EveryAssaultLevelTest, ChargersComeFromOutThereAndReachThePlayerInTime) {
  const LevelSpec& l = Level();
  for (size_t w = 0; w < l.waves.size(); ++w)
    for (size_t i = 0; i < l.waves[w].creatures.size(); ++i) {
      const CreatureSpec& c = l.waves[w].creatures[i];
      SCOPED_TRACE("wave " + std::to_string(w + 1) + " " + c.species + " #" + std::to_string(i + 1));
      if (c.role == CreatureRole::Fly) {
        // The index starts at 0, so the next check bars fliers from the opening wave. They then
        // skip the range and time limits, which are meant for chargers.
        EXPECT_EQ(GetParam().mode, 0) << "only the Dino mode has a flier";
        EXPECT_GT(w, 0u) << "fliers come in later waves";
        continue;
      }
      ASSERT_EQ(c.role, CreatureRole::ChargePlayer);
      EXPECT_GE(c.spawn.distance, 60.0f);
      EXPECT_LE(c.spawn.distance, 150.0f);
      // From 100 m with a reach of 4 m at 8 m/s the charger needs 12 s, which lies inside the
      // allowed 10 to 25 s.
      EXPECT_GE(ReachTime(c), 10.0f);
      EXPECT_LE(ReachTime(c), 25.0f);
      // The sign tells the side, so the limit allows an arc of 120 degrees centred on the way the
      // player faces.
      EXPECT_LE(std::abs(c.spawn.bearing), 60.0f) << "it comes from ahead of the player";
    }
}

TEST_P(EveryAssaultLevelTest, WalksAreShortOnesOverEvenGround) {
  const LevelSpec& l = Level();
  const content::Terrain& ground = SceneOf(l.scene).ground;
  // Starts at the second wave, since each walk leads from the position of the wave before.
  for (size_t w = 1; w < l.waves.size(); ++w) {
    SCOPED_TRACE("walk to wave " + std::to_string(w + 1));
    const sc::Vector2 from = content::StandFrame::OfWave(l, l.waves[w - 1]).origin;
    const content::StandFrame to = content::StandFrame::OfWave(l, l.waves[w]);
    const float length = glm::length(to.origin - from);
    EXPECT_GE(length, 20.0f);
    EXPECT_LE(length, 80.0f);
    // The walk carries the rig along the straight line between the two places on the ground: the
    // ground stays under its feet all the way.
    const sc::Vector3 a = ground.OnGround(from), b = ground.OnGround(to.origin);
    float worst = 0.0f;
    for (float m = 0.0f; m <= length; m += 1.0f) {
      // The height is interpolated along with x and z, so p lies on the straight line between the
      // two ends and not on the ground.
      const sc::Vector3 p = a + (b - a) * (m / length);
      // The gap counts both ways, over a dip and through a bump. Between ends at heights 2 and 4
      // the line is at 3 halfway; ground at 3.5 there is off by 0.5 and fails the limit of 0.4.
      worst = std::max(worst, std::abs(p.y - ground.Height(p.x, p.z)));
    }
    EXPECT_LT(worst, 0.4f);
    // It arrives looking roughly the way it walked.
    const float heading = content::YawToward(from, to.origin);
    // The remainder brings the difference into -180 to 180, so angles either side of north compare
    // rightly: 350 against 10 gives 340, which becomes -20 and passes.
    EXPECT_LT(std::abs(std::remainder(heading - to.facing, 360.0f)), 45.0f);
  }
}

TEST_P(EveryAssaultLevelTest, EveryChargerCanBeSeenComingFromItsWavePosition) {
  const LevelSpec& l = Level();
  const content::Terrain& ground = SceneOf(l.scene).ground;
  for (size_t w = 0; w < l.waves.size(); ++w) {
    // Each wave has its own frame, so the spawn bearings are read from where the player stands for
    // that wave, not from the start of the level.
    const content::StandFrame frame = content::StandFrame::OfWave(l, l.waves[w]);
    const sc::Vector3 eye = ground.OnGround(frame.origin, 1.6f);
    for (size_t i = 0; i < l.waves[w].creatures.size(); ++i) {
      const CreatureSpec& c = l.waves[w].creatures[i];
      if (c.role == CreatureRole::Fly) continue;
      EXPECT_TRUE(ground.LineClear(eye, ground.OnGround(frame.Point(c.spawn), 1.0f)))
          << "wave " << w + 1 << " creature " << i + 1 << " " << c.species;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryAssaultLevelTest, ::testing::ValuesIn(EveryAssaultLevel()), LaunchName);

// Shots gun 1 needs to bring the creature down.
int HitsWithGunOne(const CreatureSpec& c) {
  const content::GunSpec* gun = content::DefaultGunCatalogue().Assault(1);
  // A part of a shot counts as a whole one: 50 health against 20 damage is 2.5, so 3 hits. Without
  // the gun the answer is 0, so the test below asserts that it exists first.
  return gun ? static_cast<int>(std::ceil(c.health / gun->rifle.damage)) : 0;
}

TEST(LevelData, TheFirstAssaultLevelOfEachModeIsWonWithGunOne) {
  const content::GunSpec* gun = content::DefaultGunCatalogue().Assault(1);
  ASSERT_NE(gun, nullptr);
  for (int mode = 0; mode < 3; ++mode) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    const LevelSpec* l = Find(mode, AssaultLevels(mode).front());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->waves.size(), 2u);
    for (const content::WaveSpec& w : l->waves) {
      EXPECT_GE(w.creatures.size(), 3u);
      EXPECT_LE(w.creatures.size(), 4u);
      int hits = 0;
      // Starts above any real time, so the first charger replaces it; it ends as the arrival of
      // the wave's fastest threat.
      float first = 1e9f;
      for (const CreatureSpec& c : w.creatures) {
        EXPECT_EQ(c.species, w.creatures.front().species) << "one species a wave";
        EXPECT_EQ(c.role, CreatureRole::ChargePlayer);
        EXPECT_LE(HitsWithGunOne(c), 2);
        EXPECT_GE(ReachTime(c), 18.0f);
        hits += HitsWithGunOne(c);
        first = std::min(first, ReachTime(c));
      }
      // A third of the shots land, and the magazine is changed once: still well in time.
      const float busy = 3.0f * static_cast<float>(hits) * gun->rifle.delayForShoot + gun->rifle.reloadSeconds;
      EXPECT_LT(busy, 0.5f * first);
    }
  }
}

TEST(LevelData, EarlyWavesAreOneSpeciesAndLaterOnesMixed) {
  for (int mode = 0; mode < 3; ++mode) {
    const std::vector<int>& levels = AssaultLevels(mode);
    bool mixedLate = false, fliers = false;
    for (size_t k = 0; k < levels.size(); ++k) {
      const LevelSpec& l = *Find(mode, levels[k]);
      for (const content::WaveSpec& w : l.waves) {
        std::set<std::string> species;
        for (const CreatureSpec& c : w.creatures) species.insert(c.species);
        // Whole-number division: of 17 levels the first 4 must keep each wave to one species.
        if (k < levels.size() / 4) {
          EXPECT_EQ(species.size(), 1u) << "mode " << mode << " level " << l.level;
          EXPECT_GE(w.creatures.size(), 3u);
          EXPECT_LE(w.creatures.size(), 6u);
        }
        // One mixed wave anywhere in the second half of the levels is enough for the mode.
        if (k >= levels.size() / 2 && species.size() > 1) mixedLate = true;
        for (const CreatureSpec& c : w.creatures) fliers |= c.role == CreatureRole::Fly;
      }
    }
    EXPECT_TRUE(mixedLate) << "mode " << mode;
    // Holds both ways: Dino must have a flier in some assault wave, and the other modes must have
    // none.
    EXPECT_EQ(fliers, mode == 0) << "mode " << mode;
  }
}

// Chargers per second bearing down on the player, in the mean wave of the level.
float AssaultPressure(const LevelSpec& l) {
  float sum = 0.0f;
  for (const content::WaveSpec& w : l.waves)
    for (const CreatureSpec& c : w.creatures) sum += 1.0f / (c.role == CreatureRole::Fly ? kFlierAllowance : ReachTime(c));
  // The mean over the waves keeps a level from counting as harder just for having more of them.
  // Waves adding up to 0.15 and 0.05 give 0.1.
  return sum / static_cast<float>(l.waves.size());
}

TEST(LevelData, AssaultDifficultyRisesWithinEachModeAndFromModeToMode) {
  float means[3] = {};
  for (int mode = 0; mode < 3; ++mode) {
    std::vector<float> p;
    for (int level : AssaultLevels(mode)) p.push_back(AssaultPressure(*Find(mode, level)));
    const size_t half = p.size() / 2;
    float early = 0.0f, late = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) (i < half ? early : late) += p[i];
    // Each sum is divided by its own count, as the halves differ in size when the number of levels
    // is odd. The later mean must be more than half as high again as the earlier.
    EXPECT_GT(late / static_cast<float>(p.size() - half), 1.5f * early / static_cast<float>(half)) << "mode " << mode;
    for (float v : p) means[mode] += v / static_cast<float>(p.size());
    EXPECT_EQ(std::min_element(p.begin(), p.end()) - p.begin(), 0) << "the first level is the gentlest";
  }
  // The modes are compared by their mean over all assault levels, so single levels of neighbouring
  // modes may still overlap.
  EXPECT_LT(means[0], means[1]);
  EXPECT_LT(means[1], means[2]);
}

}  // namespace
