#pragma once
// The three sniper mission scenes. Each holds every sniper level the launch table sends to it,
// for all three modes, as level objects switched off until played, on its own landscape:
//
//   Landscape        LevelManager::Themes: sun, ground (layer 8), scenery chunks, ambience
//   Mission          GameManager, LevelManager, the rifle rigs (GameManager::mg_SniperObj),
//                    the bullet chase camera, the objective view, start nodes, level objects
//   MissionHUD       the mission HUD, with the clock, the bystander bar, the minimap and one
//                    target strip per level on the objective screen
//
// Building runs in stages (landscape, scenery, mission and HUD, the levels a few at a time,
// wiring) so an asynchronous load moves the loading bar.
#include <string_view>
#include <vector>

#include "content/missions/landscape_style.h"
#include "content/missions/level_spec.h"
#include "content/missions/terrain.h"
#include "engine/core/scene_manager.h"
#include "game/shared/scene_names.h"

namespace content {

// Levels built per stage.
inline constexpr int kLevelsPerStage = 4;

// Builds a sniper scene from the given levels (every one must be launched into `sceneName`).
void BuildSniperMissionScene(sc::SceneBuild& build, std::string_view sceneName, const LandscapeStyle& style,
                             std::vector<LevelSpec> levels);

// The landscape style of a sniper scene (forest hills, snowfield, autumn forest); forest for
// any other name.
LandscapeStyle StyleOfScene(std::string_view sceneName);
// The ground a scene with these levels is built on (a knoll under every stand).
Terrain TerrainFor(const LandscapeStyle& style, const std::vector<LevelSpec>& levels);

// The shipped scenes, from the level files.
void BuildSniperForestScene(sc::SceneBuild& build);
void BuildSniperSnowScene(sc::SceneBuild& build);
void BuildAutumnForestScene(sc::SceneBuild& build);
// The builder of a sniper scene by name; empty for any other scene.
sc::SceneBuilder SniperMissionSceneBuilder(std::string_view sceneName);

}  // namespace content
