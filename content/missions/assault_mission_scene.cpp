/*
 * Describes the assault scenes to the shared mission-scene base as two bundles of callbacks: a
 * policy for landscape, levels and extras, and a rig builder for the rifles. BuildFromCatalogue
 * fills both from the level catalogue and passes them to BuildMissionScene, which gets callbacks
 * to run and not finished objects. What they need later is therefore captured by value or held in
 * a shared_ptr. The scene name alone decides the landscape and whether the free hunt is added.
 */
#include "content/missions/assault_mission_scene.h"

#include <algorithm>
#include <memory>

#include "content/guns/assault_rig.h"
#include "content/guns/gun_catalogue.h"
#include "content/missions/free_hunt_plan.h"
#include "content/missions/free_hunt_scene.h"
#include "content/missions/level_catalogue.h"
#include "content/missions/level_object_builder.h"
#include "content/missions/stand_frame.h"
#include "engine/core/game_object.h"
#include "game/shared/scene_names.h"
#include "game/weapons/assault_movement.h"

namespace content {
namespace {

using sc::Vector2;

constexpr float kClearing = 28.0f;      // open ground around a wave position
constexpr float kPathHalfWidth = 7.0f;  // the path walked to the next position
constexpr float kLaneHalfWidth = 5.0f;  // a charger's run to the position
constexpr float kSpawnClear = 12.0f;    // around where a charger starts
constexpr float kFanKeep = 0.6f;        // share of the trees left where the charges come from
constexpr float kFanMargin = 12.0f;     // degrees and metres the fan reaches past the outermost charger

// InScene yields pointers, and the specs behind them are copied so that the policy owns its
// levels.
void BuildFromCatalogue(sc::SceneBuild& build, const char* scene) {
  std::vector<LevelSpec> levels;
  for (const LevelSpec* l : LevelCatalogue::Default().InScene(scene)) levels.push_back(*l);
  BuildMissionScene(build, AssaultScenePolicy(scene, std::move(levels)), AssaultRigBuilder());
}

}  // namespace

LandscapeStyle AssaultStyleOfScene(std::string_view sceneName) {
  return sceneName == game::scenes::kAssaultDesert ? DesertStyle() : ForestClearingsStyle();
}

// Goes through the waves in order, since each path runs from the previous wave's position to this
// one. Every spawn is turned into a ground point by its own wave's frame, so bearings of different
// waves can't be mixed.
void ClearForAssaultLevel(const LevelSpec& l, ClearZones& clear) {
  for (size_t w = 0; w < l.waves.size(); ++w) {
    const StandFrame frame = StandFrame::OfWave(l, l.waves[w]);
    clear.AddCircle(frame.origin, kClearing);
    if (w > 0) clear.AddLane(StandFrame::OfWave(l, l.waves[w - 1]).origin, frame.origin, kPathHalfWidth);
    // Both sides start at bearing 0, so the fan takes in that bearing even when all chargers come
    // from one side.
    float left = 0.0f, right = 0.0f, reach = 0.0f;
    for (const CreatureSpec& c : l.waves[w].creatures) {
      // A flying creature needs no open ground: it gets neither circle nor lane and doesn't widen
      // the fan.
      if (c.role == CreatureRole::Fly) continue;
      const Vector2 at = frame.Point(c.spawn);
      clear.AddCircle(at, kSpawnClear);
      clear.AddLane(at, frame.origin, kLaneHalfWidth);
      left = std::min(left, c.spawn.bearing);
      right = std::max(right, c.spawn.bearing);
      reach = std::max(reach, c.spawn.distance);
    }
    // A wave without creatures on the ground has no fan, but its clearing and path are already
    // added by now.
    if (reach <= 0.0f) continue;
    // The wood the pack comes through is thinned, so it is seen coming between the trunks.
    const float far = reach + kFanMargin;
    // With chargers at bearings -10 and 20, the farthest 50 m out, the corners are the wave
    // position and the points at bearings -22 and 32, both 62 m away.
    clear.AddThinned(frame.origin, frame.Point({left - kFanMargin, far}), frame.Point({right + kFanMargin, far}), kFanKeep);
  }
}

MissionScenePolicy AssaultScenePolicy(std::string_view sceneName, std::vector<LevelSpec> levels) {
  MissionScenePolicy policy;
  policy.scene = std::string(sceneName);
  policy.style = AssaultStyleOfScene(sceneName);
  policy.levels = std::move(levels);
  policy.keepClear = &ClearForAssaultLevel;
  policy.levelsPerStage = 1;  // a level brings 6 to 40 creatures
  policy.buildLevel = &BuildLevelObject;
  const bool freeHunt = sceneName == game::scenes::kAssaultForest;
  // The same flag clears the free hunt's ground here and builds the hunt in extras, so the two
  // must stay together.
  if (freeHunt) policy.keepSceneClear = [](ClearZones& clear) { ClearForFreeHunt(DefaultFreeHunt(), clear); };
  policy.extras = [freeHunt](MissionScene& scene) {
    sc::GameObject::Create("AssaultMovement", scene.mission)->AddComponent<game::AssaultMovement>();
    if (freeHunt) BuildFreeHunt(scene);
  };
  return policy;
}

// The callbacks share one AssaultRigSet and depend on their order: begin creates the holder, each
// rig is built under it and appended to the set, and wire then links the collected rigs to the
// manager.
MissionRigBuilder AssaultRigBuilder() {
  auto set = std::make_shared<AssaultRigSet>();
  MissionRigBuilder rigs;
  rigs.eyeHeight = AssaultRigPoses::kEyeHeight;
  rigs.begin = [set](MissionScene& scene) { set->holder = sc::GameObject::Create("Assaults", scene.mission); };
  // A stage each: a rig with its model, arms and clips takes a while.
  for (const GunSpec& gun : DefaultGunCatalogue().assaults)
    rigs.rigs.push_back([set, &gun](MissionScene& scene) {
      // The gun is captured by reference, so its catalogue entry must outlive this callback.
      AssaultRigOptions options;
      options.crosshair = scene.hud.crosshair;
      AssaultRig rig = BuildAssaultRig(gun.number, gun, set->holder, options);
      set->rigs.push_back(rig);
      return rig.mainCamera;
    });
  rigs.wire = [set](MissionScene& scene) { WireAssaultRigs(*set, *scene.manager); };
  return rigs;
}

void BuildAssaultForestScene(sc::SceneBuild& build) { BuildFromCatalogue(build, game::scenes::kAssaultForest); }
void BuildAssaultDesertScene(sc::SceneBuild& build) { BuildFromCatalogue(build, game::scenes::kAssaultDesert); }

sc::SceneBuilder AssaultMissionSceneBuilder(std::string_view sceneName) {
  if (sceneName == game::scenes::kAssaultForest) return &BuildAssaultForestScene;
  if (sceneName == game::scenes::kAssaultDesert) return &BuildAssaultDesertScene;
  return {};
}

}  // namespace content
