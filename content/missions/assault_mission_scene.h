#pragma once
// The two assault mission scenes, built on the mission-scene base (mission_scene_base.h): every
// assault level the launch table sends to the scene, for all three modes, as level objects with
// their waves, switched off until played.
//
// What is the assault's own: the assault rifle rigs (one per rifle of the catalogue, a stage
// each, under "Assaults": GameManager::mg_AssaultObj), the wave walk (AssaultMovement on
// "AssaultMovement"), the clear ground around every wave position, along every walk and every
// charge lane, and the landscape: dense forest clearings joined by paths ("3_Assault_Forest") or
// the desert ("4_Assault_Desert"). The forest also holds the free hunt (free_hunt_scene.h) with
// its ground kept clear.
#include <string_view>
#include <vector>

#include "content/missions/clear_zones.h"
#include "content/missions/landscape_style.h"
#include "content/missions/level_spec.h"
#include "content/missions/mission_scene_base.h"
#include "engine/core/scene_manager.h"

namespace content {

// The landscape style of an assault scene: the desert for "4_Assault_Desert", forest clearings
// for any other name.
LandscapeStyle AssaultStyleOfScene(std::string_view sceneName);

// Keeps an assault level's wave positions, walks and charge lanes free of scenery, and thins the
// ground the charges come over.
void ClearForAssaultLevel(const LevelSpec& level, ClearZones& clear);

// The assault scene `sceneName` holding `levels` (every one must be launched into it).
MissionScenePolicy AssaultScenePolicy(std::string_view sceneName, std::vector<LevelSpec> levels);
// Every assault rifle of the shipped catalogue as a rig under "Assaults".
MissionRigBuilder AssaultRigBuilder();

// The shipped scenes, from the level files.
void BuildAssaultForestScene(sc::SceneBuild& build);
void BuildAssaultDesertScene(sc::SceneBuild& build);
// The builder of an assault scene by name; empty for any other scene.
sc::SceneBuilder AssaultMissionSceneBuilder(std::string_view sceneName);

}  // namespace content
