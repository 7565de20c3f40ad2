/*
 * Builds a mission scene as a queue of stages that hand one shared MissionScene from step to step.
 * BuildMissionScene filters the policy's levels into that state and queues the stages, and later
 * stages read what earlier ones stored, so their order matters. The landscape stage makes the
 * terrain and clear zones that vegetation needs, the mission stage makes the controller and HUD
 * that the camera stage extends, and the level stages fill the map that the final wiring reads.
 * What differs per kind of scene comes in as functions of the policy and the rig builder.
 */
#include "content/missions/mission_scene_base.h"

#include <algorithm>

#include "content/missions/landscape_ambience.h"
#include "content/missions/landscape_builder.h"
#include "content/missions/mission_hud_extras.h"
#include "content/missions/objective_view_camera.h"
#include "content/missions/stand_frame.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/terrain_collider.h"
#include "engine/render/camera.h"
#include "engine/render/color_adjust_effect.h"
#include "engine/render/color_tint_effect.h"
#include "engine/render/screen_bleed_effect.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_manager.h"
#include "game/profile/game_var.h"
#include "game/profile/static_variables.h"
#include "game/weapons/zoom_script.h"

namespace content {
namespace {

using sc::GameObject;
using sc::Vector2;

// Levels count from 1 and are stored at level - 1 without a bounds check, so every spec's level
// must lie between 1 and this number.
constexpr int kLevelsPerMode = game::StaticVariables::mi_TotalLevels;
// The older zoom strip's knob, in viewport units (at the strip's foot: zoom value 0), and the
// depth its script keeps it at.
constexpr sc::Vector3 kZoomKnobRest{0.95f, 0.2f, 10.0f};

// Every place the player stands: each level's start and each later wave's position.
std::vector<Vector2> StandsOf(const std::vector<LevelSpec>& levels) {
  std::vector<Vector2> out;
  for (const LevelSpec& l : levels) {
    out.emplace_back(l.startX, l.startZ);
    // Starts at 1 because the level's start already stands for the first wave: three waves give
    // three stands, no waves give one.
    for (size_t w = 1; w < l.waves.size(); ++w) out.push_back(StandFrame::OfWave(l, l.waves[w]).origin);
  }
  return out;
}

// One walk per pair of neighbouring waves: three waves give two walks, fewer than two give none.
std::vector<TerrainWalk> WalksOf(const std::vector<LevelSpec>& levels) {
  std::vector<TerrainWalk> out;
  for (const LevelSpec& l : levels)
    for (size_t w = 1; w < l.waves.size(); ++w)
      out.push_back({StandFrame::OfWave(l, l.waves[w - 1]).origin, StandFrame::OfWave(l, l.waves[w]).origin});
  return out;
}

void BuildLandscape(MissionScene& s, const MissionScenePolicy& policy) {
  s.terrain = std::make_unique<Terrain>(TerrainFor(s.style, s.levels));
  // keepClear is called unchecked, so a policy may replace it but not empty it. The vegetation
  // stage reads the zones gathered here, so they must be complete by then.
  for (const LevelSpec& l : s.levels) policy.keepClear(l, s.clear);
  if (policy.keepSceneClear) policy.keepSceneClear(s.clear);
  s.landscape = GameObject::Create("Landscape");
  BuildSky(s.style, s.landscape);
  GameObject* ground = BuildGround(s.style, *s.terrain, s.landscape);
  s.ground = ground->GetComponentInChildren<sc::TerrainCollider>(true);
  s.landscape->AddComponent<LandscapeAmbience>()->sound = s.style.ambience;
}

// The controller, the roster and the HUD wired to them.
void BuildMissionAndHud(MissionScene& s, const MissionScenePolicy& policy) {
  s.mission = GameObject::Create("Mission");
  s.manager = s.mission->AddComponent<game::GameManager>();
  s.mission->AddComponent<game::GameVar>()->Is_Test = policy.touchControlsTest;
  GameObject* rosterObj = GameObject::Create("LevelManager", s.mission);
  s.roster = rosterObj->AddComponent<game::LevelManager>();
  s.roster->Themes = s.landscape;

  MissionHudSettings settings;
  settings.controller = s.manager;
  // The order dino, deer, wild must match game::ModeIndex. Each list gets its full length first,
  // so level 5 can write entry 4 and levels not played here keep an empty message.
  std::vector<std::string>* messages[] = {&settings.dinoObjectives, &settings.deerObjectives, &settings.wildObjectives};
  for (auto* m : messages) m->assign(kLevelsPerMode, "");
  for (const LevelSpec& l : s.levels) (*messages[game::ModeIndex(l.mode)])[static_cast<size_t>(l.level - 1)] = l.objective;
  s.hud = BuildMissionHud(settings);
}

// The creatures' strike tint, the flier's bleed and the x-ray colour, all off until used.
void AddPlayerViewEffects(sc::Camera* view) {
  // A rig may return no camera. Each effect is added only where it is missing, so a camera
  // returned by two rigs still gets one of each.
  if (!view) return;
  GameObject& cam = view->gameObject();
  if (!cam.GetComponent<sc::ColorTintEffect>()) cam.AddComponent<sc::ColorTintEffect>()->SetEnabled(false);
  if (!cam.GetComponent<sc::ScreenBleedEffect>()) cam.AddComponent<sc::ScreenBleedEffect>()->SetEnabled(false);
  if (!cam.GetComponent<sc::ColorAdjustEffect>()) cam.AddComponent<sc::ColorAdjustEffect>()->SetEnabled(false);
}

// The older vertical zoom strip, off: nothing switches it on (its knob only counts in viewport
// units and has no picture).
void BuildZoomStrip(MissionScene& s) {
  GameObject* strip = GameObject::Create("ZoomStrip", s.mission);
  GameObject* knob = GameObject::Create("Knob", strip);
  knob->transform().SetPosition(kZoomKnobRest);
  auto* zoom = strip->AddComponent<game::ZoomScript>();
  zoom->SliderObj = knob;
  zoom->Touch_Enable = false;
}

void BuildCamerasAndExtras(MissionScene& s, const MissionScenePolicy& policy, const MissionRigBuilder& rigs) {
  // The rigs reach the controller before the policy's extras run, so extras can count on them. The
  // clock, stands, level root and target strips are made further down and are still null or empty
  // for extras.
  if (rigs.wire) rigs.wire(s);
  if (policy.extras) policy.extras(s);

  GameObject* view = GameObject::Create("ObjectiveView", s.mission);
  auto* cam = view->AddComponent<sc::Camera>();
  cam->fieldOfView = 55.0f;
  cam->farClipPlane = 1500.0f;
  cam->depth = -1.0f;
  view->AddComponent<ObjectiveViewCamera>()->eyeLift = rigs.eyeHeight;

  s.stands = GameObject::Create("Stands", s.mission);
  s.levelRoot = GameObject::Create("Levels", s.mission);
  s.blip = MiniMapDotSprite();
  MissionHudExtras extras = BuildMissionHudExtras(s.hud, s.levels);
  s.clock = extras.clock;
  s.guardPanel = extras.guardPanel;
  s.guardBar = extras.guardBar;
  s.manager->mg_MiniMap = extras.miniMap;
  for (size_t i = 0; i < s.levels.size(); ++i) s.strips[{s.levels[i].mode, s.levels[i].level}] = extras.targetStrips[i];
  BuildZoomStrip(s);
}

void BuildLevels(MissionScene& s, const MissionScenePolicy& policy, size_t first, size_t count) {
  LevelBuildContext ctx;
  ctx.terrain = s.terrain.get();
  ctx.ground = s.ground;
  ctx.levels = s.levelRoot;
  ctx.stands = s.stands;
  ctx.blip = s.blip;
  ctx.clock = s.clock;
  ctx.guardPanel = s.guardPanel;
  ctx.guardBar = s.guardBar;
  // The range is cut at the end of the list: 10 levels at 4 per stage are built as 0-3, 4-7 and
  // 8-9. Two specs with the same mode and level share a key, and the later one replaces the
  // earlier in built.
  for (size_t i = first; i < std::min(first + count, s.levels.size()); ++i) {
    const LevelSpec& l = s.levels[i];
    s.built[{l.mode, l.level}] = policy.buildLevel(l, ctx);
  }
}

}  // namespace

void MissionScenePolicy::ClearForLevel(const LevelSpec& l, ClearZones& clear) {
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
    // Where the creature is headed: the stand, unless its role names another place. A runner
    // without a goal, or an attacker whose bystander index is out of range, keeps the stand, so
    // its path repeats the sight line with 5 in place of 4.
    Vector2 to = stand.origin;
    if (c.role == CreatureRole::RunAway && c.goal) to = stand.Point(*c.goal);
    if (c.role == CreatureRole::AttackBystander && c.bystander >= 0 && c.bystander < static_cast<int>(bystanders.size()))
      to = bystanders[static_cast<size_t>(c.bystander)];
    clear.AddLane(at, to, 5.0f);
    // A charger's path runs back along the sight line, so there is no ground between the two to
    // thin.
    if (c.role != CreatureRole::ChargePlayer) clear.AddThinned(stand.origin, at, to, 0.3f);
  }
}

// Every per-level list holds 30 entries; levels played elsewhere stay empty.
void MissionScenePolicy::WireCampaignLists(MissionScene& s) {
  game::GameManager& gm = *s.manager;
  game::LevelManager& lm = *s.roster;
  std::vector<sc::Ref<GameObject>>* starts[] = {&gm.mt_LevelPos, &gm.Deer_LevelPos, &gm.Wild_LevelPos};
  std::vector<sc::Ref<GameObject>>* panels[] = {&gm.mlist_LevelObjectives, &gm.mlist_Deer_LevelObjectives,
                                                &gm.mlist_Wild_LevelObjectives};
  std::vector<sc::Ref<GameObject>>* levels[] = {&lm.mg_Levels, &lm.Deer_Levels, &lm.Wild_Levels};
  for (int mode = 0; mode < game::kCampaignModeCount; ++mode) {
    starts[mode]->assign(kLevelsPerMode, {});
    panels[mode]->assign(kLevelsPerMode, {});
    levels[mode]->assign(kLevelsPerMode, {});
  }
  // Level 7 fills entry 6 of its mode's three lists. Looking up a key missing from strips would
  // insert a null, so the camera stage must have run first.
  for (const auto& [key, level] : s.built) {
    const int mode = game::ModeIndex(key.first);
    const size_t i = static_cast<size_t>(key.second - 1);
    (*starts[mode])[i] = level.start;
    (*levels[mode])[i] = level.root;
    (*panels[mode])[i] = s.strips[key];
  }
}

void BuildMissionScene(sc::SceneBuild& build, MissionScenePolicy policy, MissionRigBuilder rigs) {
  // Shared ownership, because the stage functions may run after this function has returned and
  // each must keep the state alive.
  auto s = std::make_shared<MissionScene>();
  s->name = policy.scene;
  s->style = policy.style;
  for (LevelSpec& l : policy.levels) {
    if (l.scene == policy.scene)
      s->levels.push_back(std::move(l));
    else
      sc::Log::Error("Missions: {} level {} belongs to '{}', not '{}'", game::HuntModeName(l.mode), l.level, l.scene,
                     policy.scene);
  }
  policy.levels.clear();
  if (s->levels.empty()) sc::Log::Error("Missions: no levels for '{}'", s->name);
  if (!policy.buildLevel) {
    sc::Log::Error("Missions: '{}' has no level builder; its levels are left out", s->name);
    // Emptied before any stage is queued, so no level stage is added, and the stands, objectives
    // and target strips of these levels go too.
    s->levels.clear();
  }
  auto p = std::make_shared<const MissionScenePolicy>(std::move(policy));
  auto r = std::make_shared<const MissionRigBuilder>(std::move(rigs));

  build.Stage([s, p] { BuildLandscape(*s, *p); });
  build.Stage([s] { BuildVegetation(s->style, *s->terrain, s->clear, StandsOf(s->levels), s->landscape); });
  build.Stage([s, p, r] {
    BuildMissionAndHud(*s, *p);
    if (r->begin) r->begin(*s);
  });
  for (size_t i = 0; i < r->rigs.size(); ++i) build.Stage([s, r, i] { AddPlayerViewEffects(r->rigs[i](*s)); });
  build.Stage([s, p, r] { BuildCamerasAndExtras(*s, *p, *r); });
  // At least 1, because a step of 0 would keep the loop below from ever advancing.
  const size_t perStage = static_cast<size_t>(std::max(1, p->levelsPerStage));
  for (size_t first = 0; first < s->levels.size(); first += perStage)
    build.Stage([s, p, first, perStage] { BuildLevels(*s, *p, first, perStage); });
  build.Stage([s, p] {
    if (p->wireLists) p->wireLists(*s);
  });
}

Terrain TerrainFor(const LandscapeStyle& style, const std::vector<LevelSpec>& levels) {
  return Terrain(style.terrain, StandsOf(levels), WalksOf(levels));
}

}  // namespace content
