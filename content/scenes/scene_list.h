#pragma once
#include "engine/core/scene_manager.h"
#include "game/shared/scene_names.h"

namespace content {

// Registers every scene of the game in build order: 0 the start-up scene, 1 "0_Menu",
// "LoadingScene", the mission scenes, then the render test scene.
void RegisterScenes(sc::SceneManager& scenes);

}  // namespace content
