#pragma once
// "LoadingScene": the loading page with a random tip from content/data/tips.json, a progress bar,
// its percentage and an animated caption over a dark backdrop.
#include "engine/core/math.h"
#include "engine/core/scene_manager.h"
#include "game/shared/scene_names.h"

namespace content {

struct LoadingLayout {
  static constexpr sc::Vector2 kBarSize{1400.0f, 56.0f};
  static constexpr float kBarY = 150.0f;  // centre above the bottom edge
  static constexpr sc::Vector2 kTipPanelSize{1300.0f, 360.0f};
};

void BuildLoadingScene(sc::SceneBuild& build);

}  // namespace content
