/*
 * Supplies what is particular to the sniper scenes as two bundles of callbacks, a scene policy and
 * a rig builder, which BuildMissionScene turns into a scene. A scene name picks the landscape, the
 * catalogue's levels and the build function. The rig callbacks share one SniperRigSet: begin sets
 * its holder, each rig stage appends to it, and wire then reads it, so they must run in that
 * order.
 */
#include "content/missions/sniper_mission_scene.h"

#include <memory>

#include "content/guns/gun_catalogue.h"
#include "content/guns/scope_pictures.h"
#include "content/guns/sniper_rig.h"
#include "content/missions/level_catalogue.h"
#include "content/missions/level_object_builder.h"
#include "engine/core/game_object.h"
#include "game/profile/static_variables.h"

namespace content {
namespace {

// One rifle's rig under GameManager::mg_SniperObj. Only the rifle taken into the mission looks
// through its scope, so only its picture (4 MB) is drawn; the others' stay empty until a mission
// is played with them.
sc::Camera* BuildRig(SniperRigSet& set, const GunSpec& gun, const MissionScene& scene) {
  SniperRigOptions options;
  options.scopeOverlay = scene.hud.scope;
  SniperRig rig = BuildSniperRig(gun.number, gun, set.holder, options);
  set.rigs.push_back(rig);
  const int taken = game::StaticVariables::SelectedGun(game::GunKind::Sniper, DefaultGunCatalogue().sniperCount());
  // Pushes an entry even for rifles without a picture, so scopes and rigs keep the same length and
  // an index means the same rifle in both.
  set.scopes.push_back(gun.number == taken ? ScopePicture(gun) : nullptr);
  return rig.mainCamera;
}

void BuildFromCatalogue(sc::SceneBuild& build, const char* scene) {
  std::vector<LevelSpec> levels;
  // Copies each spec out of the catalogue, as the policy keeps its levels by value.
  for (const LevelSpec* l : LevelCatalogue::Default().InScene(scene)) levels.push_back(*l);
  BuildMissionScene(build, SniperScenePolicy(scene, std::move(levels)), SniperRigBuilder());
}

}  // namespace

LandscapeStyle StyleOfScene(std::string_view sceneName) {
  if (sceneName == game::scenes::kSniperSnow) return SnowfieldStyle();
  if (sceneName == game::scenes::kAutumnForest) return AutumnForestStyle();
  return ForestHillsStyle();
}

MissionScenePolicy SniperScenePolicy(std::string_view sceneName, std::vector<LevelSpec> levels) {
  MissionScenePolicy policy;
  policy.scene = std::string(sceneName);
  policy.style = StyleOfScene(sceneName);
  policy.levels = std::move(levels);
  policy.buildLevel = &BuildLevelObject;
  policy.extras = [](MissionScene& scene) { BuildBulletChaseCamera(scene.mission); };
  return policy;
}

MissionRigBuilder SniperRigBuilder() {
  // Shared ownership keeps the set alive after this function returns, for as long as a callback
  // still holds it. The rig stages also capture their GunSpec by reference, so the catalogue's
  // rifle list must outlive them unchanged.
  auto set = std::make_shared<SniperRigSet>();
  MissionRigBuilder rigs;
  rigs.eyeHeight = SniperRigPoses::kEyeHeight;
  // BuildRig hangs each rig under this holder, so it has to exist before the first stage.
  rigs.begin = [set](MissionScene& scene) { set->holder = sc::GameObject::Create("Snipers", scene.mission); };
  // A stage each: a rig and its scope picture take a while the first time.
  for (const GunSpec& gun : DefaultGunCatalogue().snipers)
    rigs.rigs.push_back([set, &gun](MissionScene& scene) { return BuildRig(*set, gun, scene); });
  rigs.wire = [set](MissionScene& scene) { WireSniperRigs(*set, *scene.manager); };
  return rigs;
}

void BuildSniperForestScene(sc::SceneBuild& build) { BuildFromCatalogue(build, game::scenes::kSniperForest); }
void BuildSniperSnowScene(sc::SceneBuild& build) { BuildFromCatalogue(build, game::scenes::kSniperSnow); }
void BuildAutumnForestScene(sc::SceneBuild& build) { BuildFromCatalogue(build, game::scenes::kAutumnForest); }

sc::SceneBuilder SniperMissionSceneBuilder(std::string_view sceneName) {
  if (sceneName == game::scenes::kSniperForest) return &BuildSniperForestScene;
  if (sceneName == game::scenes::kSniperSnow) return &BuildSniperSnowScene;
  if (sceneName == game::scenes::kAutumnForest) return &BuildAutumnForestScene;
  return {};
}

}  // namespace content
