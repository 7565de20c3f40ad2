#pragma once
// The three sniper mission scenes, built on the mission-scene base (mission_scene_base.h). Each
// holds every sniper level the launch table sends to it, for all three modes, as level objects
// switched off until played, on its own landscape:
//
//   Landscape        LevelManager::Themes: sun, ground (layer 8), scenery chunks, ambience
//   Mission          GameManager, GameVar, LevelManager, the rifle rigs (GameManager::mg_SniperObj),
//                    the bullet chase camera, the objective view, start nodes, level objects,
//                    the zoom strip (off)
//   MissionHUD       the mission HUD, with the clock, the bystander bar, the minimap and one
//                    target strip per level on the objective screen
//
// What is the sniper's own: the rifle rigs (one per rifle of the catalogue, a stage each, with
// the view shake and the brain of sniper_rig.h), the bullet chase camera, the forest, snow or
// autumn landscape and the sniper level objects.
#include <string_view>
#include <vector>

#include "content/missions/landscape_style.h"
#include "content/missions/level_spec.h"
#include "content/missions/mission_scene_base.h"
#include "engine/core/scene_manager.h"
#include "game/shared/scene_names.h"

namespace content {

// The landscape style of a sniper scene (forest hills, snowfield, autumn forest); forest for
// any other name.
LandscapeStyle StyleOfScene(std::string_view sceneName);

// The sniper scene `sceneName` holding `levels` (every one must be launched into it).
MissionScenePolicy SniperScenePolicy(std::string_view sceneName, std::vector<LevelSpec> levels);
// Every rifle of the shipped catalogue as a rig under "Snipers" (GameManager::mg_SniperObj).
MissionRigBuilder SniperRigBuilder();

// The shipped scenes, from the level files.
void BuildSniperForestScene(sc::SceneBuild& build);
void BuildSniperSnowScene(sc::SceneBuild& build);
void BuildAutumnForestScene(sc::SceneBuild& build);
// The builder of a sniper scene by name; empty for any other scene.
sc::SceneBuilder SniperMissionSceneBuilder(std::string_view sceneName);

}  // namespace content
