#pragma once
// The build every mission scene shares. A kind of mission scene brings two things: a rig builder
// (the player's gun rigs) and a policy (what differs per kind); the base builds the rest, in
// stages so an asynchronous load moves the loading bar:
//
//   1 landscape  Landscape: sky, ground (layer 8), ambience; the terrain and its clear zones
//   2 scenery    trees, rocks and bushes
//   3 mission    Mission: GameManager, GameVar; LevelManager (Themes = Landscape); the HUD;
//                the rig builder's holder
//   4 rigs       one stage per rig; each rig's main camera gets the strike tint, the flier's
//                bleed and the x-ray colour (all off until used)
//   5 cameras    the rigs handed to GameManager, the policy's extras, ObjectiveView, Stands,
//                Levels, the HUD's clock, bystander bar, minimap and target strips, ZoomStrip
//   6 levels     the policy's levelsPerStage level objects per stage, built by the policy
//   7 wiring     the policy's per-level lists
//
// The sniper scenes (sniper_mission_scene.h) are one kind; the assault scenes
// ("3_Assault_Forest", "4_Assault_Desert", assault_mission_scene.h) the other:
//   - their rig builder makes the GenericShooter_Assault rigs under GameManager::mg_AssaultObj and
//     fills mg_AssaultGuns (content/guns/assault_rig.h);
//   - their policy holds the scene's assault levels, builds their level objects with the waves
//     and the wave positions the player walks between, keeps those places and the walks and
//     charge lanes clear, picks the forest-clearings or desert style, adds the wave walk
//     (AssaultMovement), and wires the lists.
// The terrain raises a knoll under every place the player stands (each level's start and each
// later wave's position) and levels the walks between them.
// The free hunt (mode 3, played in "3_Assault_Forest") adds to that policy's extras the
// free-world handler with its spawn points and set-up screen (GameManager::_gFreeWorld), and its
// places to the policy's keepSceneClear; it has no level object of its own.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/hud/mission_hud.h"
#include "content/missions/clear_zones.h"
#include "content/missions/landscape_style.h"
#include "content/missions/level_object_builder.h"
#include "content/missions/level_spec.h"
#include "content/missions/terrain.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/sprite.h"
#include "game/shared/hunt_mode.h"

namespace sc {
class Camera;
class GameObject;
class TerrainCollider;
class UiImage;
}  // namespace sc

namespace game {
class GameManager;
class LevelManager;
}  // namespace game

namespace content {

// Levels built per stage, unless the policy says otherwise.
inline constexpr int kLevelsPerStage = 4;

// Everything the stages share while one scene is built; the policy's and the rig builder's
// functions read and extend it.
struct MissionScene {
  std::string name;
  LandscapeStyle style;
  std::vector<LevelSpec> levels;
  std::unique_ptr<Terrain> terrain;
  ClearZones clear;

  sc::GameObject* landscape = nullptr;
  sc::GameObject* mission = nullptr;
  sc::GameObject* levelRoot = nullptr;
  sc::GameObject* stands = nullptr;
  sc::TerrainCollider* ground = nullptr;
  game::GameManager* manager = nullptr;
  game::LevelManager* roster = nullptr;
  MissionHud hud;
  sc::GameObject* clock = nullptr;
  sc::GameObject* guardPanel = nullptr;
  sc::UiImage* guardBar = nullptr;
  sc::SpritePtr blip;
  std::map<std::pair<game::HuntMode, int>, BuiltLevel> built;  // by (mode, level)
  std::map<std::pair<game::HuntMode, int>, sc::GameObject*> strips;
};

// The player's gun rigs of one kind.
struct MissionRigBuilder {
  float eyeHeight = 1.6f;  // above a start node; the objective view stands there
  // Makes the rigs' holder under scene.mission (called in the mission stage, after the HUD).
  std::function<void(MissionScene&)> begin;
  // One stage each: builds one rig under the holder and returns its main camera (or null).
  std::vector<std::function<sc::Camera*(MissionScene&)>> rigs;
  // Hands the rigs to scene.manager; runs before the controller wakes.
  std::function<void(MissionScene&)> wire;
};

// What differs per kind of mission scene.
struct MissionScenePolicy {
  std::string scene;  // a name of game::scenes
  LandscapeStyle style;
  std::vector<LevelSpec> levels;  // each must be launched into `scene`
  // GameVar::Is_Test of the scene: forces the touch look scheme.
  bool touchControlsTest = false;
  // Level objects per stage of the build: fewer where a level holds many creatures, so no one
  // frame of an asynchronous load runs long.
  int levelsPerStage = kLevelsPerStage;
  // Keeps a level's lines of sight and paths free of scenery.
  std::function<void(const LevelSpec&, ClearZones&)> keepClear = &ClearForLevel;
  // Keeps the scene's own places (beyond its levels') free of scenery; may be empty.
  std::function<void(ClearZones&)> keepSceneClear;
  // One level object (switched off) and its start node.
  std::function<BuiltLevel(const LevelSpec&, const LevelBuildContext&)> buildLevel;
  // Extra cameras and HUD pieces, made at the start of the cameras stage; may be empty.
  std::function<void(MissionScene&)> extras;
  // Fills the controller's and the roster's per-level lists from scene.built and scene.strips.
  std::function<void(MissionScene&)> wireLists = &WireCampaignLists;

  static void ClearForLevel(const LevelSpec& level, ClearZones& clear);
  static void WireCampaignLists(MissionScene& scene);
};

// Adds the stages of the scene to `build`.
void BuildMissionScene(sc::SceneBuild& build, MissionScenePolicy policy, MissionRigBuilder rigs);

// The ground a scene with these levels is built on (a knoll under every stand).
Terrain TerrainFor(const LandscapeStyle& style, const std::vector<LevelSpec>& levels);

}  // namespace content
