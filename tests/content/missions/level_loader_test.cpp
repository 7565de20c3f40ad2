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

LevelLoadOptions KnownSpecies() {
  LevelLoadOptions o;
  o.knownSpecies = [](std::string_view s) { return s == "Raptor" || s == "T-Rex" || s == "Pteranodon"; };
  return o;
}

TEST(LevelLoader, ReadsEveryFieldOfAGoodFile) {
  json doc = GoodFile();
  doc["levels"][0]["timeLimit"] = 40;
  doc["levels"][0]["bystanders"] = json::parse(R"([{"at": {"bearing": 0, "distance": 150}, "facing": 90}])");
  doc["levels"][0]["weakPoints"] = false;
  doc["levels"][0]["creatures"].push_back(json::parse(
      R"({"species": "T-Rex", "health": 100, "behaviour": "attackBystander", "state": "walk", "walkSpeed": 3,
          "spawn": {"bearing": -10, "distance": 200}, "bystander": 0})"));
  doc["levels"][0]["creatures"].push_back(json::parse(
      R"({"species": "Pteranodon", "health": 60, "behaviour": "fly",
          "spawn": {"bearing": 20, "distance": 220, "altitude": 40},
          "flight": {"speed": 12, "path": [{"bearing": 0, "distance": 100, "altitude": 20},
                                           {"bearing": 0, "distance": 14, "altitude": 4}],
                     "retreat": {"bearing": 30, "distance": 70, "altitude": 25}}})"));
  const auto r = ParseLevels(doc.dump(), "levels_dino.json", KnownSpecies());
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
  EXPECT_FLOAT_EQ(l.creatures[0].goal->distance, 300.0f);
  EXPECT_EQ(l.creatures[1].role, content::CreatureRole::AttackBystander);
  EXPECT_EQ(l.creatures[1].state, content::StartState::Walk);
  EXPECT_EQ(l.creatures[1].bystander, 0);
  ASSERT_TRUE(l.creatures[2].flight);
  EXPECT_EQ(l.creatures[2].flight->path.size(), 2u);
  EXPECT_FLOAT_EQ(l.creatures[2].spawn.altitude, 40.0f);
  EXPECT_FLOAT_EQ(l.creatures[2].flight->firstStrikeDelay, 1.0f);
}

struct BadCase {
  const char* what;
  std::function<void(json&)> spoil;
  const char* message;  // the whole message
};

class LevelLoaderRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(LevelLoaderRejects, WithTheFileTheLevelAndTheField) {
  json doc = GoodFile();
  GetParam().spoil(doc);
  const auto r = ParseLevels(doc.dump(), "levels_dino.json", KnownSpecies());
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.error, GetParam().message);
  EXPECT_TRUE(r.file.levels.empty());
}

std::string CaseName(const ::testing::TestParamInfo<BadCase>& info) { return info.param.what; }

json& Level(json& d) { return d["levels"][0]; }
json& Creature(json& d) { return d["levels"][0]["creatures"][0]; }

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
        BadCase{"strike", [](json& d) { Creature(d) = json::parse(R"({"species": "Pteranodon", "health": 60,
                   "behaviour": "fly", "spawn": {"bearing": 0, "distance": 200, "altitude": 30},
                   "flight": {"speed": 10, "path": [{"bearing": 0, "distance": 90}],
                              "retreat": {"bearing": 0, "distance": 60}}})"); },
                "levels_dino.json: level 9: creatures[0].flight.path[0].distance: the last point is where it strikes "
                "from: at most 30 m from the stand"},
        BadCase{"scene", [](json& d) { Level(d)["scene"] = "2_Sniper_Snow"; },
                "levels_dino.json: level 9: scene: the level is launched into '1_Sniper_Forest', not '2_Sniper_Snow'"},
        BadCase{"assault", [](json& d) { Level(d)["level"] = 2; },
                "levels_dino.json: level 2: level: is not a sniper level of this mode"},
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

TEST(LevelLoader, TextThatIsNotJsonOrAMissingFileIsAMessage) {
  EXPECT_EQ(ParseLevels("{\"mode\": 0, \"levels\": [", "levels_wild.json").error,
            "levels_wild.json: levels[0]: not valid JSON: unexpected end of input (byte 24)");
  EXPECT_EQ(ParseLevels("[1, 2]", "levels_wild.json").error, "levels_wild.json: (top): must be an object");
  EXPECT_EQ(content::LoadLevels("data/levels_none.json").error, "data/levels_none.json: no such content file");
}

TEST(LevelLoader, LoadsAFileFromTheContent) {
  sc::test::ContentDirScope scope;
  scope.Write("data/levels_dino.json", GoodFile().dump());
  const auto r = content::LoadLevels(content::LevelContentPath(game::HuntMode::Dino), KnownSpecies());
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.file.levels.size(), 1u);
  json bad = GoodFile();
  bad["mode"] = 3;
  scope.Write("data/levels_dino.json", bad.dump());
  EXPECT_EQ(content::LoadLevels("data/levels_dino.json").error, "levels_dino.json: mode: must be from 0 to 2, not 3");
}

}  // namespace
