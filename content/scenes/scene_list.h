#pragma once
#include "engine/core/scene_manager.h"

namespace content {

// Registers every scene of the game in build order.
void RegisterScenes(sc::SceneManager& scenes);

}  // namespace content
