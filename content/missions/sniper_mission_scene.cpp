#include "content/missions/sniper_mission_scene.h"

#include <map>
#include <memory>
#include <string>

#include "content/guns/gun_catalogue.h"
#include "content/guns/scope_pictures.h"
#include "content/guns/sniper_rig.h"
#include "content/hud/mission_hud.h"
#include "content/missions/clear_zones.h"
#include "content/missions/landscape_ambience.h"
#include "content/missions/landscape_builder.h"
#include "content/missions/level_catalogue.h"
#include "content/missions/level_object_builder.h"
#include "content/missions/mission_hud_extras.h"
#include "content/missions/objective_view_camera.h"
#include "content/missions/stand_frame.h"
#include "content/missions/terrain.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/terrain_collider.h"
#include "engine/render/camera.h"
#include "engine/render/color_adjust_effect.h"
#include "engine/render/color_tint_effect.h"
#include "engine/render/screen_bleed_effect.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_manager.h"
#include "game/profile/static_variables.h"

namespace content {
namespace {

using sc::GameObject;
using sc::Vector2;

constexpr int kLevelsPerMode = game::StaticVariables::mi_TotalLevels;

// Everything the stages share while one scene is built.
struct MissionBuild {
  std::string scene;
  LandscapeStyle style;
  std::vector<LevelSpec> levels;
  std::unique_ptr<Terrain> terrain;
  ClearZones clear;

  GameObject* landscape = nullptr;
  GameObject* mission = nullptr;
  GameObject* levelRoot = nullptr;
  GameObject* stands = nullptr;
  sc::TerrainCollider* ground = nullptr;
  game::GameManager* manager = nullptr;
  game::LevelManager* roster = nullptr;
  MissionHud hud;
  SniperRigSet rigs;
  GameObject* clock = nullptr;
  GameObject* guardPanel = nullptr;
  sc::UiImage* guardBar = nullptr;
  sc::SpritePtr blip;
  std::map<std::pair<game::HuntMode, int>, BuiltLevel> built;  // by (mode, level)
  std::map<std::pair<game::HuntMode, int>, GameObject*> strips;
};

std::vector<sc::Vector2> StandsOf(const std::vector<LevelSpec>& levels) {
  std::vector<sc::Vector2> out;
  for (const LevelSpec& l : levels) out.emplace_back(l.startX, l.startZ);
  return out;
}

// Keeps the lines of sight and the creatures' paths free of trees.
void ClearForLevel(const LevelSpec& l, ClearZones& clear) {
  const StandFrame stand = StandFrame::Of(l);
  clear.AddCircle(stand.origin, 30.0f);
  std::vector<Vector2> bystanders;
  for (const BystanderSpec& b : l.bystanders) {
    const Vector2 at = stand.Point(b.at);
    bystanders.push_back(at);
    clear.AddCircle(at, 10.0f);
    clear.AddLane(stand.origin, at, 4.0f);
  }
  for (const CreatureSpec& c : l.creatures) {
    if (c.role == CreatureRole::Fly) continue;
    const Vector2 at = stand.Point(c.spawn);
    clear.AddCircle(at, 16.0f);
    clear.AddLane(stand.origin, at, 4.0f);
    Vector2 to = stand.origin;
    if (c.role == CreatureRole::RunAway && c.goal) to = stand.Point(*c.goal);
    if (c.role == CreatureRole::AttackBystander && c.bystander >= 0 && c.bystander < static_cast<int>(bystanders.size()))
      to = bystanders[static_cast<size_t>(c.bystander)];
    clear.AddLane(at, to, 5.0f);
    if (c.role != CreatureRole::ChargePlayer) clear.AddThinned(stand.origin, at, to, 0.3f);
  }
}

// The controller, the roster and the HUD wired to them.
void BuildMissionAndHud(MissionBuild& b) {
  b.mission = GameObject::Create("Mission");
  b.manager = b.mission->AddComponent<game::GameManager>();
  GameObject* rosterObj = GameObject::Create("LevelManager", b.mission);
  b.roster = rosterObj->AddComponent<game::LevelManager>();
  b.roster->Themes = b.landscape;

  MissionHudSettings settings;
  settings.controller = b.manager;
  std::vector<std::string>* messages[] = {&settings.dinoObjectives, &settings.deerObjectives, &settings.wildObjectives};
  for (auto* m : messages) m->assign(kLevelsPerMode, "");
  for (const LevelSpec& l : b.levels) (*messages[game::ModeIndex(l.mode)])[static_cast<size_t>(l.level - 1)] = l.objective;
  b.hud = BuildMissionHud(settings);
  b.rigs.holder = GameObject::Create("Snipers", b.mission);
}

// One rifle's rig under GameManager::mg_SniperObj (a stage each: a rig and its scope picture
// take a while the first time). Only the rifle taken into the mission looks through its scope,
// so only its picture (4 MB) is drawn; the others' stay empty until a mission is played with them.
void BuildRig(MissionBuild& b, const GunSpec& gun) {
  SniperRigOptions options;
  options.scopeOverlay = b.hud.scope;
  SniperRig rig = BuildSniperRig(gun.number, gun, b.rigs.holder, options);
  if (rig.mainCamera) {
    // The creatures' strike tint, the flier's bleed and the x-ray colour, all off until used.
    GameObject& cam = rig.mainCamera->gameObject();
    if (!cam.GetComponent<sc::ColorTintEffect>()) cam.AddComponent<sc::ColorTintEffect>()->SetEnabled(false);
    if (!cam.GetComponent<sc::ScreenBleedEffect>()) cam.AddComponent<sc::ScreenBleedEffect>()->SetEnabled(false);
    if (!cam.GetComponent<sc::ColorAdjustEffect>()) cam.AddComponent<sc::ColorAdjustEffect>()->SetEnabled(false);
  }
  b.rigs.rigs.push_back(rig);
  b.rigs.scopes.push_back(gun.number == game::StaticVariables::mi_Selected_Sniper ? ScopePicture(gun) : nullptr);
}

void BuildCamerasAndExtras(MissionBuild& b) {
  WireSniperRigs(b.rigs, *b.manager);
  BuildBulletChaseCamera(b.mission);

  GameObject* view = GameObject::Create("ObjectiveView", b.mission);
  auto* cam = view->AddComponent<sc::Camera>();
  cam->fieldOfView = 55.0f;
  cam->farClipPlane = 1500.0f;
  cam->depth = -1.0f;
  view->AddComponent<ObjectiveViewCamera>()->eyeLift = SniperRigPoses::kEyeHeight;

  b.stands = GameObject::Create("Stands", b.mission);
  b.levelRoot = GameObject::Create("Levels", b.mission);
  b.blip = MiniMapDotSprite();
  MissionHudExtras extras = BuildMissionHudExtras(b.hud, b.levels);
  b.clock = extras.clock;
  b.guardPanel = extras.guardPanel;
  b.guardBar = extras.guardBar;
  b.manager->mg_MiniMap = extras.miniMap;
  for (size_t i = 0; i < b.levels.size(); ++i) b.strips[{b.levels[i].mode, b.levels[i].level}] = extras.targetStrips[i];
}

void BuildLevels(MissionBuild& b, size_t first, size_t count) {
  LevelBuildContext ctx;
  ctx.terrain = b.terrain.get();
  ctx.ground = b.ground;
  ctx.levels = b.levelRoot;
  ctx.stands = b.stands;
  ctx.blip = b.blip;
  ctx.clock = b.clock;
  ctx.guardPanel = b.guardPanel;
  ctx.guardBar = b.guardBar;
  for (size_t i = first; i < std::min(first + count, b.levels.size()); ++i) {
    const LevelSpec& l = b.levels[i];
    b.built[{l.mode, l.level}] = BuildLevelObject(l, ctx);
  }
}

// Every per-level list holds 30 entries; levels played elsewhere stay empty.
void WireLists(MissionBuild& b) {
  game::GameManager& gm = *b.manager;
  game::LevelManager& lm = *b.roster;
  std::vector<sc::Ref<GameObject>>* starts[] = {&gm.mt_LevelPos, &gm.Deer_LevelPos, &gm.Wild_LevelPos};
  std::vector<sc::Ref<GameObject>>* panels[] = {&gm.mlist_LevelObjectives, &gm.mlist_Deer_LevelObjectives,
                                                &gm.mlist_Wild_LevelObjectives};
  std::vector<sc::Ref<GameObject>>* levels[] = {&lm.mg_Levels, &lm.Deer_Levels, &lm.Wild_Levels};
  for (int mode = 0; mode < game::kCampaignModeCount; ++mode) {
    starts[mode]->assign(kLevelsPerMode, {});
    panels[mode]->assign(kLevelsPerMode, {});
    levels[mode]->assign(kLevelsPerMode, {});
  }
  for (const auto& [key, level] : b.built) {
    const int mode = game::ModeIndex(key.first);
    const int number = key.second;
    const size_t i = static_cast<size_t>(number - 1);
    (*starts[mode])[i] = level.start;
    (*levels[mode])[i] = level.root;
    (*panels[mode])[i] = b.strips[key];
  }
}

}  // namespace

void BuildSniperMissionScene(sc::SceneBuild& build, std::string_view sceneName, const LandscapeStyle& style,
                             std::vector<LevelSpec> levels) {
  auto b = std::make_shared<MissionBuild>();
  b->scene = std::string(sceneName);
  b->style = style;
  for (LevelSpec& l : levels) {
    if (l.scene == sceneName)
      b->levels.push_back(std::move(l));
    else
      sc::Log::Error("Missions: {} level {} belongs to '{}', not '{}'", game::HuntModeName(l.mode), l.level, l.scene, sceneName);
  }
  if (b->levels.empty()) sc::Log::Error("Missions: no levels for '{}'", b->scene);

  build.Stage([b] {
    b->terrain = std::make_unique<Terrain>(TerrainFor(b->style, b->levels));
    for (const LevelSpec& l : b->levels) ClearForLevel(l, b->clear);
    b->landscape = GameObject::Create("Landscape");
    BuildSky(b->style, b->landscape);
    GameObject* ground = BuildGround(b->style, *b->terrain, b->landscape);
    b->ground = ground->GetComponentInChildren<sc::TerrainCollider>(true);
    b->landscape->AddComponent<LandscapeAmbience>()->sound = b->style.snow ? "ambience_snow" : "ambience_forest";
  });
  build.Stage([b] { BuildVegetation(b->style, *b->terrain, b->clear, StandsOf(b->levels), b->landscape); });
  build.Stage([b] { BuildMissionAndHud(*b); });
  for (const GunSpec& gun : DefaultGunCatalogue().snipers) build.Stage([b, &gun] { BuildRig(*b, gun); });
  build.Stage([b] { BuildCamerasAndExtras(*b); });
  for (size_t first = 0; first < b->levels.size(); first += kLevelsPerStage)
    build.Stage([b, first] { BuildLevels(*b, first, kLevelsPerStage); });
  build.Stage([b] { WireLists(*b); });
}

LandscapeStyle StyleOfScene(std::string_view sceneName) {
  if (sceneName == game::scenes::kSniperSnow) return SnowfieldStyle();
  if (sceneName == game::scenes::kAutumnForest) return AutumnForestStyle();
  return ForestHillsStyle();
}

Terrain TerrainFor(const LandscapeStyle& style, const std::vector<LevelSpec>& levels) {
  return Terrain(style.terrain, StandsOf(levels));
}

namespace {

void BuildFromCatalogue(sc::SceneBuild& build, const char* scene) {
  std::vector<LevelSpec> levels;
  for (const LevelSpec* l : LevelCatalogue::Default().InScene(scene)) levels.push_back(*l);
  BuildSniperMissionScene(build, scene, StyleOfScene(scene), std::move(levels));
}

}  // namespace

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
