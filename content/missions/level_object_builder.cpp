/*
 * Turns a LevelSpec into scene objects, all under a level object that stays switched off, plus a
 * start node outside it. BuildLevelObject makes the start node, root and LevelInfo, then takes one
 * of two paths: an assault level goes through BuildWaves, any other gets one group of creatures
 * with its bystanders, goals and flights. Both paths end in BuildGroupCreature, which turns
 * bearings from a StandFrame into ground positions, picks a target and yaw by role and hands them
 * to BuildHuntedCreature. Order matters: a creature reads its bystander's position, so bystanders
 * are placed first.
 */
#include "content/missions/level_object_builder.h"

#include <fmt/format.h>

#include "content/missions/bystander.h"
#include "content/missions/guarded_camp.h"
#include "content/missions/hunted_creature.h"
#include "content/missions/level_hud_extras.h"
#include "content/missions/stand_frame.h"
#include "content/missions/wave_release.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/waypoint_path_mover.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/mission/level_info.h"

namespace content {
namespace {

using sc::GameObject;
using sc::Vector2;
using sc::Vector3;

// Indexed by game::ModeIndex, so the order here has to follow that index.
constexpr const char* kModeNames[] = {"Dino", "Deer", "Wild"};

GameObject* Node(const std::string& name, GameObject* parent, const Vector3& at, float yaw = 0.0f) {
  GameObject* n = GameObject::Create(name, parent);
  n->transform().SetPositionAndRotation(at, sc::math::Euler(0.0f, yaw, 0.0f));
  return n;
}

// Where a creature looks when the level starts.
float StartYaw(const CreatureSpec& c, const StandFrame& stand, Vector2 at, Vector2 goal, const std::vector<GameObject*>& path) {
  // A facing given in the spec wins over the role's default; it is relative to the stand, so the
  // frame turns it into a scene yaw.
  if (c.facing) return stand.Yaw(*c.facing);
  switch (c.role) {
    case CreatureRole::RunAway:
    case CreatureRole::AttackBystander: return YawToward(at, goal);
    case CreatureRole::ChargePlayer: return YawToward(at, stand.origin);
    case CreatureRole::Fly:
      // A flier looks along the first leg of its path. With an empty path it falls out of the
      // switch and looks at the stand.
      if (!path.empty()) {
        const Vector3 p = path.front()->transform().position();
        return YawToward(at, {p.x, p.z});
      }
      break;
  }
  return YawToward(at, stand.origin);
}

// The level's HUD pieces: the clock of a timed level, the bystander's bar.
void AddHudExtras(GameObject* root, const LevelSpec& data, const LevelBuildContext& ctx) {
  auto* extras = root->AddComponent<LevelHudExtras>();
  extras->clock = ctx.clock;
  extras->timeLimit = data.timeLimit;
  extras->guardPanel = ctx.guardPanel;
  if (const BystanderSpec* guarded = data.guarded()) {
    extras->guarded = true;
    // guarded() never returns an onlooker, so whatever is not a camp here is a camper.
    extras->guardLabel = guarded->kind == BystanderKind::Camp ? "SUPPLY CAMP" : "CAMPER";
  }
}

// Gives each wave its own switched-off root and its own frame, so a wave's bearings count from
// that wave's position and not from the level's stand. Needs out.root, out.start and out.info set
// by the caller.
void BuildWaves(const LevelSpec& data, const LevelBuildContext& ctx, const std::string& name, BuiltLevel& out) {
  const Terrain& ground = *ctx.terrain;
  for (size_t w = 0; w < data.waves.size(); ++w) {
    const WaveSpec& wave = data.waves[w];
    const StandFrame frame = StandFrame::OfWave(data, wave);
    GameObject* root = GameObject::Create(fmt::format("Wave_{}", w + 1), out.root);
    root->SetActive(false);
    GameObject* creatures = GameObject::Create("Creatures", root);
    GameObject* flights = GameObject::Create("Flights", root);
    root->AddComponent<WaveRelease>()->creatures = creatures;

    game::LevelInfo::Waves entry;
    entry.mg_WaveObj = root;
    entry.mg_DinoObj = creatures;
    // Wave 1 shares the level's start node; later waves get a PlayerPos under their own root,
    // turned the way the wave faces.
    entry.mt_PlayerPos = w == 0 ? out.start : Node("PlayerPos", root, ground.OnGround(frame.origin), frame.facing);
    out.info->AssaultInfo.m_Waves.push_back(entry);

    // No goals parent and no bystanders: a wave's creatures charge or fly, and a bystander index
    // would fail the range check in BuildGroupCreature.
    const CreatureGroup group{fmt::format("{} wave {}", name, w + 1), frame, creatures, nullptr, flights, {}};
    for (size_t i = 0; i < wave.creatures.size(); ++i) {
      // Held where it stands until the player is in place (WaveRelease sets it off).
      CreatureSpec held = wave.creatures[i];
      held.state = StartState::Idle;
      game::DinoBehaviourHandler* dino = BuildGroupCreature(held, i, group, ctx);
      // A creature without a model is left out and the wave goes on. Names come from the index in
      // the spec, so if the second of three fails the others are still numbered 1 and 3.
      if (!dino) continue;
      // Idle alone does not hold a flier, since its path mover would set off by itself.
      if (auto* flight = dino->GetComponent<sc::WaypointPathMover>()) flight->playOnStart = false;
      out.creatures.push_back(dino);
    }
  }
}

}  // namespace

// The number is padded to two digits but not cut: level 4 gives "04", level 112 gives "112". A
// mode outside the campaign gets the prefix "Mode", which also keeps it from indexing kModeNames.
std::string LevelObjectName(game::HuntMode mode, int level) {
  return fmt::format("{}_{:02}", game::IsCampaignMode(mode) ? kModeNames[game::ModeIndex(mode)] : "Mode", level);
}

BuiltLevel BuildLevelObject(const LevelSpec& data, const LevelBuildContext& ctx) {
  const Terrain& ground = *ctx.terrain;
  const StandFrame stand = StandFrame::Of(data);
  const std::string name = LevelObjectName(data.mode, data.level);
  BuiltLevel out;

  // Parented to ctx.stands and not to the level object, so switching the level off leaves it
  // alone. BuildWaves needs it for wave 1.
  out.start = Node("Start_" + name, ctx.stands, ground.OnGround(stand.origin), data.facing);

  GameObject* root = GameObject::Create(name, ctx.levels);
  // Switched off before anything is added, so no part of the level is active while it is being
  // built.
  root->SetActive(false);
  out.root = root;
  auto* info = root->AddComponent<game::LevelInfo>();
  out.info = info;
  AddHudExtras(root, data, ctx);
  // An assault level ends here: the SniperInfo fields, the bystanders and data.creatures are used
  // by sniper levels only.
  if (data.assault()) {
    BuildWaves(data, ctx, name, out);
    return out;
  }
  info->SniperInfo.mb_XRayMode = data.xray;
  info->SniperInfo.mb_WeakpointDino = data.weakPoints;
  info->SniperInfo.mb_WaveBased = data.waveBased;
  GameObject* creatures = GameObject::Create("Creatures", root);
  info->SniperInfo.mg_DinoObj = creatures;
  GameObject* goals = GameObject::Create("Goals", root);
  GameObject* flights = GameObject::Create("Flights", root);

  // One entry per spec, in the same order, because creatures name their bystander by its index in
  // this list.
  std::vector<GameObject*> bystanders;
  for (size_t b = 0; b < data.bystanders.size(); ++b) {
    const BystanderSpec& s = data.bystanders[b];
    GameObject* person = nullptr;
    switch (s.kind) {
      case BystanderKind::Camper: person = BuildBystander(root, ctx.guardBar, s.pose); break;
      case BystanderKind::Camp: person = BuildGuardedCamp(root, ctx.guardBar, s.pose); break;
      case BystanderKind::Onlooker:
        // Outfits go round by the bystander's index, campers and camps included. With three
        // outfits, onlookers at index 1 and 4 would dress alike.
        person = BuildOnlooker(root, s.pose, static_cast<Outfit>(b % static_cast<size_t>(Outfit::kCount)));
        break;
    }
    person->SetName(fmt::format("Bystander_{}", b + 1));
    person->transform().SetPositionAndRotation(ground.OnGround(stand.Point(s.at)),
                                               sc::math::Euler(0.0f, stand.Yaw(s.facing), 0.0f));
    bystanders.push_back(person);
  }

  // The group copies the bystander list, so it is made only once the list is complete.
  CreatureGroup group{name, stand, creatures, goals, flights, bystanders};
  for (size_t i = 0; i < data.creatures.size(); ++i)
    if (game::DinoBehaviourHandler* dino = BuildGroupCreature(data.creatures[i], i, group, ctx))
      out.creatures.push_back(dino);
  return out;
}

game::DinoBehaviourHandler* BuildGroupCreature(const CreatureSpec& c, size_t i, const CreatureGroup& group,
                                               const LevelBuildContext& ctx) {
  const Terrain& ground = *ctx.terrain;
  const StandFrame& stand = group.frame;
  const Vector2 at = stand.Point(c.spawn);
  CreaturePlacement place;
  place.ground = ctx.ground;
  place.blip = ctx.blip;
  // The stand is the fallback goal: a creature whose role data is missing gets no target and looks
  // toward the player.
  Vector2 goal = stand.origin;
  if (c.role == CreatureRole::RunAway && c.goal) {
    goal = stand.Point(*c.goal);
    place.target = Node(fmt::format("Goal_{}", i + 1), group.goals, ground.OnGround(goal), YawToward(at, goal));
  } else if (c.role == CreatureRole::AttackBystander && c.bystander >= 0 &&
             c.bystander < static_cast<int>(group.bystanders.size())) {
    place.target = group.bystanders[static_cast<size_t>(c.bystander)];
    const Vector3 p = place.target->transform().position();
    goal = {p.x, p.z};
  } else if (c.role == CreatureRole::Fly && c.flight) {
    GameObject* path = GameObject::Create(fmt::format("Flight_{}", i + 1), group.flights);
    for (size_t w = 0; w < c.flight->path.size(); ++w) {
      const Bearing& b = c.flight->path[w];
      place.flightPath.push_back(Node(fmt::format("Waypoint_{}", w + 1), path, ground.OnGround(stand.Point(b), b.altitude)));
    }
    const Vector2 retreat = stand.Point(c.flight->retreat);
    // Turned along the line from the stand to the retreat point, so it faces away from the player.
    place.flyPos = Node("FlyPos", path, ground.OnGround(retreat, c.flight->retreat.altitude),
                        YawToward(stand.origin, retreat));
  }
  // Altitude counts for fliers only; any other creature is put on the ground even if its spawn
  // gives one.
  place.position = ground.OnGround(at, c.role == CreatureRole::Fly ? c.spawn.altitude : 0.0f);
  place.yaw = StartYaw(c, stand, at, goal, place.flightPath);
  game::DinoBehaviourHandler* dino = BuildHuntedCreature(c, place, group.creatures);
  if (!dino) {
    sc::Log::Error("Levels: {} creature {}: no model for '{}'", group.levelName, i + 1, c.species);
    return nullptr;
  }
  dino->gameObject().SetName(fmt::format("{}_{}", c.species, i + 1));
  return dino;
}

}  // namespace content
