/*
 * Turns one mode's JSON into a LevelFile, checking the fields on the way, and gives back either
 * the levels or one error message. LoadLevels reads the file and hands its text to ParseLevels;
 * from there ReadFile, ReadLevel, ReadWave and ReadCreature follow the nesting of the data. The
 * first fault ends the reading: Fail raises a FieldError, ReadFile adds the file and level to it,
 * and ParseLevels stores the text in the result. Order matters in ReadLevel, because creatures are
 * checked against level fields read before them.
 */
#include "content/missions/level_loader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/platform/json_document.h"
#include "engine/platform/json_fields.h"
#include "engine/platform/platform_files.h"
#include "game/creatures/bystander_pose_parameters.h"
#include "game/frontend/mission_scene_table.h"
#include "game/profile/static_variables.h"

namespace content {
namespace {

using json = nlohmann::json;
using namespace sc::json_fields;

// The words on the left are the ones the level files use, so renaming one breaks the files that
// contain it. The 4 is the number of rows and has to change with them.
constexpr ChoiceTable<CreatureRole, 4> kRoles{{
    {"runAway", CreatureRole::RunAway},
    {"charge", CreatureRole::ChargePlayer},
    {"attackBystander", CreatureRole::AttackBystander},
    {"fly", CreatureRole::Fly},
}};
constexpr ChoiceTable<StartState, 4> kStates{{
    {"idle", StartState::Idle},
    {"walk", StartState::Walk},
    {"run", StartState::Run},
    {"eat", StartState::Eat},
}};
constexpr ChoiceTable<BystanderKind, 3> kBystanderKinds{{
    {"camper", BystanderKind::Camper},
    {"camp", BystanderKind::Camp},
    {"onlooker", BystanderKind::Onlooker},
}};
// Organ::None has no word here: a file can only leave the organ out, which ReadCreature refuses
// for most creatures of an x-ray level.
constexpr ChoiceTable<Organ, 3> kOrgans{{
    {"brain", Organ::Brain},
    {"heart", Organ::Heart},
    {"lungs", Organ::Lungs},
}};

constexpr float kMaxDistance = 600.0f;   // a shot reaches 500 m; nothing is placed much further
constexpr float kMaxSpeed = 40.0f;       // metres per second
constexpr float kMaxStrikeReach = 30.0f; // a flier's last path point lies this close to the stand

// For a place on the ground, altitude is left off the allowed keys, so that writing one is
// reported instead of quietly ignored.
Bearing ReadBearing(const json& j, const std::string& path, bool withAltitude) {
  RequireObject(j, path);
  if (withAltitude)
    CheckKeys(j, path, {"bearing", "distance", "altitude"});
  else
    CheckKeys(j, path, {"bearing", "distance"});
  Bearing b;
  b.bearing = Number(j, "bearing", path, -360.0f, 360.0f);
  b.distance = Number(j, "distance", path, 0.0f, kMaxDistance);
  // The trailing 0 is the value used when altitude is missing. Calls to Number without such a
  // value, as for bearing and distance, make the field required.
  if (withAltitude) b.altitude = Number(j, "altitude", path, 0.0f, 300.0f, 0.0f);
  return b;
}

FlightSpec ReadFlight(const json& j, const std::string& path) {
  RequireObject(j, path);
  CheckKeys(j, path, {"speed", "path", "retreat", "firstStrikeDelay"});
  FlightSpec f;
  f.speed = Number(j, "speed", path, 0.5f, kMaxSpeed);
  const json* points = Find(j, "path");
  // The empty list has to be refused here, because back() below is undefined on an empty vector.
  if (!points || !points->is_array() || points->empty()) Fail(Join(path, "path"), "must be a list of at least one point");
  for (size_t i = 0; i < points->size(); ++i)
    f.path.push_back(ReadBearing((*points)[i], fmt::format("{}.path[{}]", path, i), true));
  // Only the last point is held to this limit; earlier ones may lie up to 600 m away. A path of
  // three points ending at 45 m fails, and the message names path[2].distance.
  if (f.path.back().distance > kMaxStrikeReach)
    Fail(fmt::format("{}.path[{}].distance", path, f.path.size() - 1),
         fmt::format("the last point is where it strikes from: at most {} m from the stand", kMaxStrikeReach));
  const json* retreat = Find(j, "retreat");
  if (!retreat) Fail(Join(path, "retreat"), "missing");
  f.retreat = ReadBearing(*retreat, Join(path, "retreat"), true);
  f.firstStrikeDelay = Number(j, "firstStrikeDelay", path, 0.0f, 10.0f, 1.0f);
  return f;
}

// Reads the fields that all roles share, then lets the switch demand what the role needs, and last
// refuses fields that belong to another role. The level passed in must already hold its
// bystanders, xray and weakPoints, because the creature is checked against them.
CreatureSpec ReadCreature(const json& j, const std::string& path, const LevelSpec& level,
                          const LevelLoadOptions& options) {
  RequireObject(j, path);
  CheckKeys(j, path, {"species", "health", "walkSpeed", "runSpeed", "attackDistance", "behaviour", "state",
                      "respondInStart", "spawn", "facing", "goal", "bystander", "organ", "flight"});
  CreatureSpec c;
  c.species = Text(j, "species", path);
  // With knownSpecies unset, any species text passes. LevelCatalogue::Default sets it to
  // IsKnownSpecies.
  if (options.knownSpecies && !options.knownSpecies(c.species))
    Fail(Join(path, "species"), "no species named " + Quoted(c.species));
  // A special shot brings 100 damage; more health would survive a head shot.
  c.health = Number(j, "health", path, 1.0f, 100.0f);
  c.walkSpeed = Number(j, "walkSpeed", path, 0.0f, kMaxSpeed, 0.0f);
  c.runSpeed = Number(j, "runSpeed", path, 0.0f, kMaxSpeed, 0.0f);
  c.attackDistance = Number(j, "attackDistance", path, 0.0f, 50.0f, 0.0f);
  c.role = Choice(j, "behaviour", path, kRoles);
  c.state = Choice(j, "state", path, kStates, std::optional<StartState>(StartState::Idle));
  c.respondInStart = Flag(j, "respondInStart", path);
  const json* spawn = Find(j, "spawn");
  if (!spawn) Fail(Join(path, "spawn"), "missing");
  // Only a flier may give an altitude, so the role has to be read before the spawn.
  c.spawn = ReadBearing(*spawn, Join(path, "spawn"), c.role == CreatureRole::Fly);
  if (Find(j, "facing")) c.facing = Number(j, "facing", path, -360.0f, 360.0f);
  if (Find(j, "organ")) c.organ = Choice(j, "organ", path, kOrgans);

  const bool moves = c.respondInStart || c.state == StartState::Walk || c.state == StartState::Run;
  // The speed the creature sets off with, which must be above 0 for runners and attackers. With
  // walkSpeed 2 and runSpeed 0, a runner passes, but with respondInStart it gets 0 and the fault
  // names runSpeed.
  const float goalSpeed = c.respondInStart ? c.runSpeed : c.walkSpeed;
  switch (c.role) {
    case CreatureRole::RunAway: {
      const json* goal = Find(j, "goal");
      if (!goal) Fail(Join(path, "goal"), "missing: a runner needs the place it flees to");
      c.goal = ReadBearing(*goal, Join(path, "goal"), false);
      if (goalSpeed <= 0.0f)
        Fail(Join(path, c.respondInStart ? "runSpeed" : "walkSpeed"), "must be above 0: the runner flees at this speed");
      break;
    }
    case CreatureRole::ChargePlayer:
      if (c.runSpeed <= 0.0f) Fail(Join(path, "runSpeed"), "must be above 0: the charge runs at this speed");
      if (c.attackDistance <= 0.0f) Fail(Join(path, "attackDistance"), "must be above 0: it strikes from this distance");
      break;
    case CreatureRole::AttackBystander:
      // Has to come before the index is read: an empty list would give the range 0 to -1, which no
      // number meets. With two bystanders, 0 and 1 are accepted.
      if (level.bystanders.empty()) Fail(Join(path, "bystander"), "the level has no bystanders to attack");
      c.bystander = WholeNumber(j, "bystander", path, 0, static_cast<int>(level.bystanders.size()) - 1);
      if (!level.bystanders[static_cast<size_t>(c.bystander)].guarded())
        Fail(Join(path, "bystander"), "an onlooker is not attacked: name a camper or a camp");
      if (goalSpeed <= 0.0f) Fail(Join(path, c.respondInStart ? "runSpeed" : "walkSpeed"), "must be above 0");
      if (!moves) Fail(Join(path, "state"), "an attacker must set off at once: walk or run, or respondInStart");
      if (level.xray || level.weakPoints)
        Fail(Join(path, "behaviour"), "an attacker needs its colliders to maul: not on an x-ray or weak-point level");
      break;
    case CreatureRole::Fly: {
      const json* flight = Find(j, "flight");
      if (!flight) Fail(Join(path, "flight"), "missing: a flier needs its path");
      c.flight = ReadFlight(*flight, Join(path, "flight"));
      break;
    }
  }
  // CheckKeys above lets goal, flight and bystander through for every role, so the ones that do
  // not fit the role are caught here.
  if (c.role != CreatureRole::RunAway && Find(j, "goal")) Fail(Join(path, "goal"), "only a runner has a goal");
  if (c.role != CreatureRole::Fly && Find(j, "flight")) Fail(Join(path, "flight"), "only a flier has a flight");
  if (c.role != CreatureRole::AttackBystander && Find(j, "bystander"))
    Fail(Join(path, "bystander"), "only an attacker has a bystander");
  // A flier may leave the organ out even on an x-ray level.
  if (level.xray && c.role != CreatureRole::Fly && c.organ == Organ::None)
    Fail(Join(path, "organ"), "missing: on an x-ray level only the organ takes hits");
  return c;
}

// Any mode other than Deer and Wild uses the last table.
bool IsAssaultLevel(game::HuntMode mode, int number) {
  const std::vector<int>& table = mode == game::HuntMode::Deer   ? game::StaticVariables::_iAssaultDeerLevels
                                  : mode == game::HuntMode::Wild ? game::StaticVariables::_iAssaultWildLevels
                                                                 : game::StaticVariables::_iAssaultLevels;
  return std::find(table.begin(), table.end(), number) != table.end();
}

// Shared by sniper levels, which pass an empty path, and by waves. The path builds up the field
// name in a fault: the second creature of the first wave is waves[0].creatures[1].
std::vector<CreatureSpec> ReadCreatures(const json& j, const std::string& path, const LevelSpec& level,
                                        const LevelLoadOptions& options) {
  const json* creatures = Find(j, "creatures");
  if (!creatures || !creatures->is_array() || creatures->empty())
    Fail(Join(path, "creatures"), "must be a list of at least one creature");
  std::vector<CreatureSpec> out;
  for (size_t i = 0; i < creatures->size(); ++i)
    out.push_back(ReadCreature((*creatures)[i], Join(path, fmt::format("creatures[{}]", i)), level, options));
  return out;
}

// Wave 1 is fought from the stand; each later wave names the place the player walks to.
WaveSpec ReadWave(const json& j, const std::string& path, size_t index, const LevelSpec& level,
                  const LevelLoadOptions& options) {
  RequireObject(j, path);
  CheckKeys(j, path, {"position", "facing", "creatures"});
  WaveSpec w;
  const json* position = Find(j, "position");
  // The index counts from 0, so the wave called 1 in the message is waves[0] in the field path.
  if (index == 0) {
    if (position || Find(j, "facing")) Fail(path, "wave 1 is fought from the level's start: no position or facing");
  } else {
    if (!position) Fail(Join(path, "position"), "missing: the player walks to this place");
    w.position = ReadBearing(*position, Join(path, "position"), false);
    // ReadBearing accepts a distance of 0, so the stricter rule for a walk is applied here.
    if (w.position.distance <= 0.0f) Fail(Join(path, "position.distance"), "must be above 0: the player walks there");
    w.facing = Number(j, "facing", path, -360.0f, 360.0f, 0.0f);
  }
  w.creatures = ReadCreatures(j, path, level, options);
  // These rules come on top of those in ReadCreature. A runner with a valid goal and speed passes
  // there and is refused here.
  for (size_t i = 0; i < w.creatures.size(); ++i) {
    const CreatureSpec& c = w.creatures[i];
    const std::string at = fmt::format("{}.creatures[{}]", path, i);
    if (c.role != CreatureRole::ChargePlayer && c.role != CreatureRole::Fly)
      Fail(Join(at, "behaviour"), "a wave's creatures charge or fly at the player");
    // A missing state reads as idle, so a wave's charger has to spell out "run" in the file.
    if (c.role == CreatureRole::ChargePlayer && (c.state != StartState::Run || c.respondInStart))
      Fail(Join(at, "state"), "a wave's charger comes at once: run, without respondInStart");
  }
  return w;
}

// The game's own level tables, not the file, decide whether a number is a sniper or an assault
// level, and that decides which fields are allowed. Sniper is asked first. The level is filled
// step by step and passed on half filled to the creature checks, so keep the order of the steps.
LevelSpec ReadLevel(const json& j, game::HuntMode mode, int number, const LevelLoadOptions& options) {
  LevelSpec l;
  l.mode = mode;
  l.level = number;
  const bool sniper = game::StaticVariables::IsSniperLevel(mode, number);
  if (!sniper && !IsAssaultLevel(mode, number)) Fail("level", "is neither a sniper nor an assault level of this mode");
  // These two checks come before CheckKeys so that the wrong kind of list gets a message that
  // explains it, not a general one about an unknown key.
  if (sniper && Find(j, "waves")) Fail("waves", "a sniper level has no waves");
  if (!sniper && Find(j, "creatures")) Fail("creatures", "an assault level's creatures come in waves");
  if (sniper)
    CheckKeys(j, "", {"level", "scene", "start", "objective", "xray", "weakPoints", "waveBased", "timeLimit",
                      "bystanders", "creatures"});
  else
    CheckKeys(j, "", {"level", "scene", "start", "objective", "waves"});
  l.scene = Text(j, "scene", "");
  // The scene table decides where a level is launched and the file has to agree, so moving a level
  // means changing both. LevelCatalogue::InScene searches by this field.
  if (const std::string_view launched = game::MissionSceneFor(mode, number); l.scene != launched)
    Fail("scene", fmt::format("the level is launched into '{}', not '{}'", launched, l.scene));

  const json* start = Find(j, "start");
  if (!start) Fail("start", "missing");
  RequireObject(*start, "start");
  CheckKeys(*start, "start", {"x", "z", "facing"});
  // The start is given in x and z, while waves, bystanders and creatures are placed by bearing and
  // distance.
  l.startX = Number(*start, "x", "start", -700.0f, 700.0f);
  l.startZ = Number(*start, "z", "start", -700.0f, 700.0f);
  l.facing = Number(*start, "facing", "start", -360.0f, 360.0f);

  l.objective = Text(j, "objective", "");
  if (!sniper) {
    const json* waves = Find(j, "waves");
    if (!waves || !waves->is_array() || waves->empty()) Fail("waves", "must be a list of at least one wave");
    for (size_t i = 0; i < waves->size(); ++i)
      l.waves.push_back(ReadWave((*waves)[i], fmt::format("waves[{}]", i), i, l, options));
    // The fields read below, from xray to creatures, keep their defaults on an assault level. Its
    // bystander list is therefore empty while the waves are read, so ReadCreature refuses any
    // attackBystander there.
    return l;
  }
  // xray, weakPoints and the bystanders must be in place before ReadCreatures is called below,
  // since it checks creatures against them.
  l.xray = Flag(j, "xray", "");
  l.weakPoints = Flag(j, "weakPoints", "");
  l.waveBased = Flag(j, "waveBased", "");
  // A missing limit reads as 0, the value LevelHudExtras treats as no clock.
  l.timeLimit = Number(j, "timeLimit", "", 0.0f, 600.0f, 0.0f);

  if (const json* bystanders = Find(j, "bystanders")) {
    if (!bystanders->is_array()) Fail("bystanders", "must be a list");
    for (size_t i = 0; i < bystanders->size(); ++i) {
      const std::string path = fmt::format("bystanders[{}]", i);
      const json& b = (*bystanders)[i];
      RequireObject(b, path);
      CheckKeys(b, path, {"at", "facing", "kind", "pose"});
      BystanderSpec s;
      const json* at = Find(b, "at");
      if (!at) Fail(Join(path, "at"), "missing");
      s.at = ReadBearing(*at, Join(path, "at"), false);
      s.facing = Number(b, "facing", path, -360.0f, 360.0f, 0.0f);
      s.kind = Choice(b, "kind", path, kBystanderKinds, std::optional<BystanderKind>(BystanderKind::Camper));
      // The pose already in the new BystanderSpec serves as the fallback, and it too has to be in
      // the list of poses checked next.
      s.pose = Text(b, "pose", path, s.pose);
      const auto& poses = game::kBystanderPoseParameters;
      if (std::find(poses.begin(), poses.end(), s.pose) == poses.end())
        Fail(Join(path, "pose"), Quoted(s.pose) + " is not one of " + fmt::format("{}", fmt::join(poses, ", ")));
      // Must stay before push_back: l holds only the earlier bystanders here, so the first guarded
      // one is not counted against itself. Onlookers are not limited.
      if (s.guarded() && l.guarded()) Fail(path, "a level guards one camper or camp: the HUD has one bar");
      l.bystanders.push_back(s);
    }
  }

  l.creatures = ReadCreatures(j, "", l, options);
  // Checks the link from the other side: ReadCreature makes sure an attacker names a guarded
  // bystander, and this makes sure a guarded bystander has an attacker. Creatures that are not
  // attackers keep the default index, which must not be that of a real bystander.
  for (size_t b = 0; b < l.bystanders.size(); ++b) {
    if (!l.bystanders[b].guarded()) continue;
    const bool attacked = std::any_of(l.creatures.begin(), l.creatures.end(),
                                      [&](const CreatureSpec& c) { return c.bystander == static_cast<int>(b); });
    if (!attacked) Fail(fmt::format("bystanders[{}]", b), "no creature attacks this bystander");
  }
  return l;
}

// Reads the head of the file first, then level by level. The two stages have their own try blocks
// because a fault in the head has no level to name.
LevelFile ReadFile(const json& doc, const std::string& file, const LevelLoadOptions& options) {
  // Faults outside a level name the file only.
  const auto fileFault = [&](const FieldError& e) { return fmt::format("{}: {}: {}", file, e.field, e.problem); };
  LevelFile out;
  std::set<int> seen;
  try {
    RequireObject(doc, "(top)");
    CheckKeys(doc, "", {"mode", "levels"});
    out.mode = game::HuntModeOf(WholeNumber(doc, "mode", "", 0, game::kCampaignModeCount - 1));
    const json* levels = Find(doc, "levels");
    if (!levels || !levels->is_array()) Fail("levels", "must be a list");
  } catch (const FieldError& e) {
    throw std::runtime_error(fileFault(e));
  }
  // The block above has already shown that the list exists, so at() does not throw here.
  const json& levels = doc.at("levels");
  for (size_t i = 0; i < levels.size(); ++i) {
    const json& entry = levels[i];
    // Names the entry by position until its number is known. A third entry without a number is
    // reported as levels[2]; once 7 has been read, its faults say level 7.
    std::string where = fmt::format("levels[{}]", i);
    int number = 0;
    try {
      RequireObject(entry, "");
      number = WholeNumber(entry, "level", "", 1, game::StaticVariables::mi_TotalLevels);
      where = fmt::format("level {}", number);
      // insert gives false when the number is already in the set, so of two entries for level 5
      // the second one is reported, before the rest of it is read.
      if (!seen.insert(number).second) Fail("level", "appears twice in the file");
      out.levels.push_back(ReadLevel(entry, out.mode, number, options));
    } catch (const FieldError& e) {
      // The field is empty when the entry itself is not an object; it is then left out so the
      // message has no blank part.
      throw std::runtime_error(e.field.empty() ? fmt::format("{}: {}: {}", file, where, e.problem)
                                               : fmt::format("{}: {}: {}: {}", file, where, e.field, e.problem));
    } catch (const json::exception& e) {
      // Errors thrown by the JSON library get the same file and level in front as the loader's
      // own.
      throw std::runtime_error(fmt::format("{}: {}: {}", file, where, e.what()));
    }
  }
  std::sort(out.levels.begin(), out.levels.end(), [](const LevelSpec& a, const LevelSpec& b) { return a.level < b.level; });
  return out;
}

}  // namespace

std::string_view LevelFileName(game::HuntMode mode) {
  // Other modes have no file and get an empty name, which LevelContentPath turns into "data/".
  switch (mode) {
    case game::HuntMode::Dino: return "levels_dino.json";
    case game::HuntMode::Deer: return "levels_deer.json";
    case game::HuntMode::Wild: return "levels_wild.json";
    default: return {};
  }
}

std::string LevelContentPath(game::HuntMode mode) { return fmt::format("data/{}", LevelFileName(mode)); }

// No exception from ReadFile gets past this function; a caller learns of a fault from the result's
// error, so check ok() before using the levels.
LevelLoadResult ParseLevels(std::string_view text, std::string_view fileName, const LevelLoadOptions& options) {
  LevelLoadResult result;
  const std::string file(fileName);
  sc::JsonParse parsed = sc::ParseJson(text);
  if (!parsed.ok()) {
    result.error = fmt::format("{}: {}", file, parsed.error);
    return result;
  }
  try {
    result.file = ReadFile(parsed.doc, file, options);
  } catch (const std::exception& e) {
    result.error = e.what();
    // One fault drops the whole file: a single bad level leaves none of the others in the result.
    result.file = {};
  }
  return result;
}

LevelLoadResult LoadLevels(std::string_view contentPath, const LevelLoadOptions& options) {
  sc::FileRead file = sc::PlatformFiles::ReadContentFile(contentPath);
  if (!file.ok()) {
    LevelLoadResult r;
    r.error = std::move(file.error);
    return r;
  }
  // Messages carry the bare file name. In "data/levels_deer.json" the slash is at index 4, so the
  // name starts at 5. Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the
  // whole path.
  return ParseLevels(file.bytes, contentPath.substr(contentPath.rfind('/') + 1), options);
}

}  // namespace content
