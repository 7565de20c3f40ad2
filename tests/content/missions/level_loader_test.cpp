/*
 * Feeds level files to the loader as JSON text and checks either the fields it reads or the exact
 * message it refuses them with. Two good documents, one for a sniper level and one for an assault
 * level, are built anew for each test and are also loaded unspoiled, so a refusal comes from the
 * one change a bad case makes. Each bad case is a name, a function that spoils the document and
 * the message expected. The document is then dumped back to text and parsed, so new wording in the
 * loader has to be matched here letter for letter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "content/missions/level_loader.h"
#include "tests/engine/platform/content_dir_scope.h"

namespace {

using content::LevelLoadOptions;
using content::ParseLevels;
using json = nlohmann::json;

// A good file: Dino level 9 (weak points, launched into "1_Sniper_Forest") with one runner.
json GoodFile() {
  // Every call parses the text again, so a test may change its document freely without affecting
  // the next one. The optional time limit and bystanders are left out; the tests that need them
  // add them.
  return json::parse(R"({
    "mode": 0,
    "levels": [{
      "level": 9, "scene": "1_Sniper_Forest",
      "start": {"x": 10, "z": -200, "facing": 30},
      "objective": "Hunt.",
      "weakPoints": true,
      "creatures": [
        {"species": "Raptor", "health": 60, "behaviour": "runAway", "walkSpeed": 7,
         "spawn": {"bearing": 5, "distance": 120}, "goal": {"bearing": 30, "distance": 300}}
      ]
    }]
  })");
}

// These three names are the whole list the loader is given here. "Unicorn" and "Dodo" in the bad
// cases are refused because this function returns false for them, so a species added to a document
// below has to be added here too.
LevelLoadOptions KnownSpecies() {
  LevelLoadOptions o;
  o.knownSpecies = [](std::string_view s) { return s == "Raptor" || s == "T-Rex" || s == "Pteranodon"; };
  return o;
}

// Extends the runner level with a time limit, two bystanders, an attacker and a flier, so that one
// parse covers three creature roles. The fourth role, the charger, is read in the assault test.
TEST(LevelLoader, ReadsEveryFieldOfAGoodFile) {
  json doc = GoodFile();
  doc["levels"][0]["timeLimit"] = 40;
  // The first bystander gives neither kind nor pose and the second gives both, so the defaults (a
  // camper in pose "Idle") and the written values are checked side by side.
  doc["levels"][0]["bystanders"] = json::parse(R"([{"at": {"bearing": 0, "distance": 150}, "facing": 90},
      {"at": {"bearing": 40, "distance": 8}, "kind": "onlooker", "pose": "TalkingOnPhone"}])");
  doc["levels"][0]["weakPoints"] = false;
  // The "bystander" value is an index into the level's bystanders list, counted from 0, so this
  // creature goes for the camper and not for the onlooker.
  doc["levels"][0]["creatures"].push_back(json::parse(
      R"({"species": "T-Rex", "health": 100, "behaviour": "attackBystander", "state": "walk", "walkSpeed": 3,
          "spawn": {"bearing": -10, "distance": 200}, "bystander": 0})"));
  // The path ends 14 m from the stand, inside the 30 m limit that the "strike" case below goes
  // past. No delay before the first strike is written, so the 1.0 expected at the end of this test
  // is the default.
  doc["levels"][0]["creatures"].push_back(json::parse(
      R"({"species": "Pteranodon", "health": 60, "behaviour": "fly",
          "spawn": {"bearing": 20, "distance": 220, "altitude": 40},
          "flight": {"speed": 12, "path": [{"bearing": 0, "distance": 100, "altitude": 20},
                                           {"bearing": 0, "distance": 14, "altitude": 4}],
                     "retreat": {"bearing": 30, "distance": 70, "altitude": 25}}})"));
  const auto r = ParseLevels(doc.dump(), "levels_dino.json", KnownSpecies());
  // An assertion, not an expectation: after a failed parse there is no level to index, and the
  // loader's own message is printed as the reason.
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.file.levels.size(), 1u);
  const content::LevelSpec& l = r.file.levels[0];
  EXPECT_EQ(l.mode, game::HuntMode::Dino);
  EXPECT_EQ(l.level, 9);
  EXPECT_FLOAT_EQ(l.startZ, -200.0f);
  EXPECT_FLOAT_EQ(l.facing, 30.0f);
  EXPECT_FLOAT_EQ(l.timeLimit, 40.0f);
  ASSERT_EQ(l.creatures.size(), 3u);
  EXPECT_EQ(l.creatures[0].role, content::CreatureRole::RunAway);
  // The goal can be followed without a check because a runner without one is refused, as the
  // "goal" case shows.
  EXPECT_FLOAT_EQ(l.creatures[0].goal->distance, 300.0f);
  EXPECT_EQ(l.creatures[1].role, content::CreatureRole::AttackBystander);
  EXPECT_EQ(l.creatures[1].state, content::StartState::Walk);
  EXPECT_EQ(l.creatures[1].bystander, 0);
  ASSERT_EQ(l.bystanders.size(), 2u);
  EXPECT_EQ(l.bystanders[0].kind, content::BystanderKind::Camper);
  EXPECT_EQ(l.bystanders[0].pose, "Idle");
  EXPECT_EQ(l.bystanders[1].kind, content::BystanderKind::Onlooker);
  EXPECT_EQ(l.bystanders[1].pose, "TalkingOnPhone");
  // Compares addresses, so guarded() has to return the element inside the level's own list; an
  // equal copy would fail. The onlooker at index 1 is passed over.
  EXPECT_EQ(l.guarded(), &l.bystanders[0]);
  ASSERT_TRUE(l.creatures[2].flight);
  EXPECT_EQ(l.creatures[2].flight->path.size(), 2u);
  EXPECT_FLOAT_EQ(l.creatures[2].spawn.altitude, 40.0f);
  EXPECT_FLOAT_EQ(l.creatures[2].flight->firstStrikeDelay, 1.0f);
}

// One way to break a good document. Both reject suites use it, each with its own starting
// document.
struct BadCase {
  // Becomes the last part of the test's name, so it has to be letters, digits or underscores and
  // differ from the other names in its suite.
  const char* what;
  // Changes the document in place, before it is turned into text.
  std::function<void(json&)> spoil;
  const char* message;  // the whole message
};

// Adds nothing to the base class; it exists to tie the sniper cases to their test body. GoogleTest
// runs a body with every value instantiated for its class, so the assault cases, which start from
// another document, need a class of their own.
class LevelLoaderRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(LevelLoaderRejects, WithTheFileTheLevelAndTheField) {
  json doc = GoodFile();
  GetParam().spoil(doc);
  const auto r = ParseLevels(doc.dump(), "levels_dino.json", KnownSpecies());
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.error, GetParam().message);
  // A refused file yields no levels at all, even when part of it is sound: in the "twice" case the
  // first copy of level 9 is good, yet the list is still empty.
  EXPECT_TRUE(r.file.levels.empty());
}

// GoogleTest would number the cases without this; with it a failure ends in, say, "/health" and
// not "/0".
std::string CaseName(const ::testing::TestParamInfo<BadCase>& info) { return info.param.what; }

// Both helpers return references into the document, so an assignment through them changes it. They
// rely on the non-const operator[], which inserts a missing key: that is how the "typo" case adds
// its field. Creature() suits the sniper document alone, since on the assault one it would add a
// "creatures" key to the level.
json& Level(json& d) { return d["levels"][0]; }
json& Creature(json& d) { return d["levels"][0]["creatures"][0]; }

// A message names the file, the level by its number, then the path to the field. When the number
// itself is out of range the level is named by its place, "levels[0]", and faults outside the
// levels have no level part. Each case should leave the rest of the document valid, or another
// rule may answer first.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, LevelLoaderRejects,
    ::testing::Values(
        BadCase{"health", [](json& d) { Creature(d)["health"] = 0; },
                "levels_dino.json: level 9: creatures[0].health: must be from 1 to 100, not 0"},
        BadCase{"text", [](json& d) { Creature(d)["walkSpeed"] = "fast"; },
                "levels_dino.json: level 9: creatures[0].walkSpeed: must be a number"},
        BadCase{"typo", [](json& d) { Creature(d)["helth"] = 10; },
                "levels_dino.json: level 9: creatures[0].helth: unknown field"},
        BadCase{"species", [](json& d) { Creature(d)["species"] = "Unicorn"; },
                "levels_dino.json: level 9: creatures[0].species: no species named 'Unicorn'"},
        BadCase{"goal", [](json& d) { Creature(d).erase("goal"); },
                "levels_dino.json: level 9: creatures[0].goal: missing: a runner needs the place it flees to"},
        BadCase{"behaviour", [](json& d) { Creature(d)["behaviour"] = "dance"; },
                "levels_dino.json: level 9: creatures[0].behaviour: 'dance' is not one of runAway, charge, attackBystander, "
                "fly"},
        BadCase{"charger", [](json& d) { Creature(d) = json::parse(R"({"species": "T-Rex", "health": 100,
                   "behaviour": "charge", "runSpeed": 7, "spawn": {"bearing": 0, "distance": 150}})"); },
                "levels_dino.json: level 9: creatures[0].attackDistance: must be above 0: it strikes from this distance"},
        BadCase{"organ", [](json& d) { Level(d)["xray"] = true; },
                "levels_dino.json: level 9: creatures[0].organ: missing: on an x-ray level only the organ takes hits"},
        BadCase{"bystander", [](json& d) { Creature(d) = json::parse(R"({"species": "T-Rex", "health": 100,
                   "behaviour": "attackBystander", "state": "walk", "walkSpeed": 3,
                   "spawn": {"bearing": 0, "distance": 150}, "bystander": 0})"); },
                "levels_dino.json: level 9: creatures[0].bystander: the level has no bystanders to attack"},
        BadCase{"onlooker", [](json& d) {
                  // The bystander is added so that index 0 exists; without it the message would be
                  // the one in the "bystander" case, that the level has nobody to attack.
                  Level(d)["bystanders"] = json::parse(R"([{"at": {"bearing": 0, "distance": 9}, "kind": "onlooker"}])");
                  Creature(d) = json::parse(R"({"species": "T-Rex", "health": 100, "behaviour": "attackBystander",
                   "state": "walk", "walkSpeed": 3, "spawn": {"bearing": 0, "distance": 150}, "bystander": 0})"); },
                "levels_dino.json: level 9: creatures[0].bystander: an onlooker is not attacked: name a camper or a camp"},
        BadCase{"twoGuarded", [](json& d) {
                  // The second entry has no kind and so counts as a camper. A camp and a camper
                  // make two to guard, and the message points at the second, index 1.
                  Level(d)["bystanders"] = json::parse(R"([{"at": {"bearing": 0, "distance": 90}, "kind": "camp"},
                                                          {"at": {"bearing": 9, "distance": 90}}])"); },
                "levels_dino.json: level 9: bystanders[1]: a level guards one camper or camp: the HUD has one bar"},
        BadCase{"pose", [](json& d) {
                  // The message lists every pose the loader accepts, in order, so adding or moving
                  // a pose there changes this text.
                  Level(d)["bystanders"] = json::parse(R"([{"at": {"bearing": 0, "distance": 9}, "kind": "onlooker",
                                                           "pose": "Juggling"}])"); },
                "levels_dino.json: level 9: bystanders[0].pose: 'Juggling' is not one of WithGun, ClimbingRope, Dancing, "
                "Sitting, PsycoRun, TalkingOnPhone, GirlTalking, TellingSecret, SittingOnRoad, Yelling, Hanging, Run, "
                "Walk, Dead, Idle, Crouch, Shoot, SlowRun"},
        BadCase{"kind", [](json& d) {
                  Level(d)["bystanders"] = json::parse(R"([{"at": {"bearing": 0, "distance": 9}, "kind": "tourist"}])"); },
                "levels_dino.json: level 9: bystanders[0].kind: 'tourist' is not one of camper, camp, onlooker"},
        BadCase{"strike", [](json& d) { Creature(d) = json::parse(R"({"species": "Pteranodon", "health": 60,
                   "behaviour": "fly", "spawn": {"bearing": 0, "distance": 200, "altitude": 30},
                   "flight": {"speed": 10, "path": [{"bearing": 0, "distance": 90}],
                              "retreat": {"bearing": 0, "distance": 60}}})"); },
                "levels_dino.json: level 9: creatures[0].flight.path[0].distance: the last point is where it strikes "
                "from: at most 30 m from the stand"},
        BadCase{"scene", [](json& d) { Level(d)["scene"] = "2_Sniper_Snow"; },
                "levels_dino.json: level 9: scene: the level is launched into '1_Sniper_Forest', not '2_Sniper_Snow'"},
        BadCase{"assault", [](json& d) { Level(d)["level"] = 2; },
                "levels_dino.json: level 2: creatures: an assault level's creatures come in waves"},
        BadCase{"waves", [](json& d) { Level(d)["waves"] = json::array(); },
                "levels_dino.json: level 9: waves: a sniper level has no waves"},
        BadCase{"twice", [](json& d) { d["levels"].push_back(d["levels"][0]); },
                "levels_dino.json: level 9: level: appears twice in the file"},
        BadCase{"start", [](json& d) { Level(d)["start"].erase("facing"); },
                "levels_dino.json: level 9: start.facing: missing"},
        BadCase{"noCreatures", [](json& d) { Level(d)["creatures"] = json::array(); },
                "levels_dino.json: level 9: creatures: must be a list of at least one creature"},
        BadCase{"number", [](json& d) { Level(d)["level"] = 31; },
                "levels_dino.json: levels[0]: level: must be from 1 to 30, not 31"},
        BadCase{"mode", [](json& d) { d["mode"] = 3; }, "levels_dino.json: mode: must be from 0 to 2, not 3"},
        BadCase{"levels", [](json& d) { d.erase("levels"); }, "levels_dino.json: levels: must be a list"}),
    CaseName);

// A good assault level: Dino level 2 ("3_Assault_Forest"), a wave at the stand, then one 30 m
// on with a charger and a flier.
json GoodAssaultFile() {
  // The first wave gives no position or facing because it is fought from the level's start; the
  // "firstPosition" case shows that giving one is refused. Every later wave needs a position at a
  // distance above 0.
  return json::parse(R"({
    "mode": 0,
    "levels": [{
      "level": 2, "scene": "3_Assault_Forest",
      "start": {"x": 10, "z": -200, "facing": 30},
      "objective": "Hold.",
      "waves": [
        {"creatures": [
          {"species": "Raptor", "health": 30, "behaviour": "charge", "state": "run", "runSpeed": 8,
           "attackDistance": 2.5, "spawn": {"bearing": -10, "distance": 110}}]},
        {"position": {"bearing": 20, "distance": 30}, "facing": 15, "creatures": [
          {"species": "T-Rex", "health": 100, "behaviour": "charge", "state": "run", "runSpeed": 7,
           "attackDistance": 9, "spawn": {"bearing": 0, "distance": 140}},
          {"species": "Pteranodon", "health": 40, "behaviour": "fly",
           "spawn": {"bearing": 30, "distance": 150, "altitude": 40},
           "flight": {"speed": 11, "path": [{"bearing": 0, "distance": 14, "altitude": 4}],
                      "retreat": {"bearing": 35, "distance": 60, "altitude": 24}}}]}
      ]
    }]
  })");
}

// Checks the unspoiled assault document, which the bad cases below depend on being valid.
TEST(LevelLoader, ReadsTheWavesOfAnAssaultLevel) {
  const auto r = ParseLevels(GoodAssaultFile().dump(), "levels_dino.json", KnownSpecies());
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.file.levels.size(), 1u);
  const content::LevelSpec& l = r.file.levels[0];
  EXPECT_TRUE(l.assault());
  // An assault level keeps its creatures inside the waves, so code that walks only this list would
  // find none.
  EXPECT_TRUE(l.creatures.empty());
  ASSERT_EQ(l.waves.size(), 2u);
  // The position and facing left out of the first wave read as zero, which places it at the stand
  // itself.
  EXPECT_FLOAT_EQ(l.waves[0].position.distance, 0.0f);
  EXPECT_FLOAT_EQ(l.waves[0].facing, 0.0f);
  ASSERT_EQ(l.waves[0].creatures.size(), 1u);
  EXPECT_EQ(l.waves[0].creatures[0].state, content::StartState::Run);
  EXPECT_FLOAT_EQ(l.waves[0].creatures[0].attackDistance, 2.5f);
  EXPECT_FLOAT_EQ(l.waves[1].position.bearing, 20.0f);
  EXPECT_FLOAT_EQ(l.waves[1].position.distance, 30.0f);
  EXPECT_FLOAT_EQ(l.waves[1].facing, 15.0f);
  ASSERT_EQ(l.waves[1].creatures.size(), 2u);
  EXPECT_EQ(l.waves[1].creatures[1].role, content::CreatureRole::Fly);
  ASSERT_TRUE(l.waves[1].creatures[1].flight);
}

// Kept apart from the sniper class so that its cases run on the assault document.
class AssaultLevelLoaderRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(AssaultLevelLoaderRejects, WithTheFileTheLevelTheWaveAndTheCreature) {
  json doc = GoodAssaultFile();
  GetParam().spoil(doc);
  const auto r = ParseLevels(doc.dump(), "levels_dino.json", KnownSpecies());
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.error, GetParam().message);
  EXPECT_TRUE(r.file.levels.empty());
}

// Here w counts from 0, like the "waves[1]" in the messages, while the prose in one message counts
// from one: "wave 1" there is waves[0].
json& Wave(json& d, int w) { return d["levels"][0]["waves"][w]; }

// The prefix is the same as in the sniper suite, but the class name is part of the full test name,
// so the two do not clash. The "sniperField" case uses timeLimit, which a sniper level accepts and
// an assault level treats as unknown.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, AssaultLevelLoaderRejects,
    ::testing::Values(
        BadCase{"runSpeed", [](json& d) { Wave(d, 1)["creatures"][0]["runSpeed"] = 0; },
                "levels_dino.json: level 2: waves[1].creatures[0].runSpeed: must be above 0: the charge runs at this speed"},
        BadCase{"species", [](json& d) { Wave(d, 1)["creatures"][1]["species"] = "Dodo"; },
                "levels_dino.json: level 2: waves[1].creatures[1].species: no species named 'Dodo'"},
        BadCase{"runner", [](json& d) { Wave(d, 0)["creatures"][0] = json::parse(R"({"species": "Raptor", "health": 30,
                   "behaviour": "runAway", "walkSpeed": 7, "spawn": {"bearing": 0, "distance": 100},
                   "goal": {"bearing": 40, "distance": 300}})"); },
                "levels_dino.json: level 2: waves[0].creatures[0].behaviour: a wave's creatures charge or fly at the player"},
        BadCase{"calm", [](json& d) { Wave(d, 0)["creatures"][0]["state"] = "idle"; },
                "levels_dino.json: level 2: waves[0].creatures[0].state: a wave's charger comes at once: run, without "
                "respondInStart"},
        BadCase{"firstPosition", [](json& d) { Wave(d, 0)["position"] = Wave(d, 1)["position"]; },
                "levels_dino.json: level 2: waves[0]: wave 1 is fought from the level's start: no position or facing"},
        BadCase{"noPosition", [](json& d) { Wave(d, 1).erase("position"); },
                "levels_dino.json: level 2: waves[1].position: missing: the player walks to this place"},
        BadCase{"standStill", [](json& d) { Wave(d, 1)["position"]["distance"] = 0; },
                "levels_dino.json: level 2: waves[1].position.distance: must be above 0: the player walks there"},
        BadCase{"empty", [](json& d) { Wave(d, 1)["creatures"] = json::array(); },
                "levels_dino.json: level 2: waves[1].creatures: must be a list of at least one creature"},
        BadCase{"noWaves", [](json& d) { Level(d)["waves"] = json::array(); },
                "levels_dino.json: level 2: waves: must be a list of at least one wave"},
        BadCase{"sniperField", [](json& d) { Level(d)["timeLimit"] = 30; },
                "levels_dino.json: level 2: timeLimit: unknown field"},
        BadCase{"scene", [](json& d) { Level(d)["scene"] = "4_Assault_Desert"; },
                "levels_dino.json: level 2: scene: the level is launched into '3_Assault_Forest', not '4_Assault_Desert'"}),
    CaseName);

TEST(LevelLoader, TextThatIsNotJsonOrAMissingFileIsAMessage) {
  // The text has 23 characters, so the end is reported as byte 24, one past the last. The list had
  // just been opened, which is why the place given is levels[0].
  EXPECT_EQ(ParseLevels("{\"mode\": 0, \"levels\": [", "levels_wild.json").error,
            "levels_wild.json: levels[0]: not valid JSON: unexpected end of input (byte 24)");
  EXPECT_EQ(ParseLevels("[1, 2]", "levels_wild.json").error, "levels_wild.json: (top): must be an object");
  // A file that can't be found is named by the whole path asked for, whereas a fault inside a file
  // is reported under its bare name, as the next test shows.
  EXPECT_EQ(content::LoadLevels("data/levels_none.json").error, "data/levels_none.json: no such content file");
}

// Goes through LoadLevels, so finding and reading the file are covered as well as parsing. It
// passes only if LevelContentPath leads to the same file that is written here.
TEST(LevelLoader, LoadsAFileFromTheContent) {
  sc::test::ContentDirScope scope;
  scope.Write("data/levels_dino.json", GoodFile().dump());
  const auto r = content::LoadLevels(content::LevelContentPath(game::HuntMode::Dino), KnownSpecies());
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.file.levels.size(), 1u);
  json bad = GoodFile();
  bad["mode"] = 3;
  // Overwrites the same path, so the second load has to read the file again; a result kept from
  // the first load would fail here.
  scope.Write("data/levels_dino.json", bad.dump());
  EXPECT_EQ(content::LoadLevels("data/levels_dino.json").error, "levels_dino.json: mode: must be from 0 to 2, not 3");
}

}  // namespace
