#pragma once
#include <array>

#include "engine/core/scene_manager.h"

namespace content {

// The mission scenes, in build order after "0_Menu" and "LoadingScene".
inline constexpr std::array<const char*, 5> kMissionScenes = {"1_Sniper_Forest", "2_Sniper_Snow", "3_Assault_Forest",
                                                              "4_Assault_Desert", "5_AS_Forest"};

// Registers every scene of the game in build order: 0 the start-up scene, 1 "0_Menu",
// "LoadingScene", the mission scenes, then the render test scene.
void RegisterScenes(sc::SceneManager& scenes);

}  // namespace content
