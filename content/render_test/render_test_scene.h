#pragma once
// A small scene that exercises the renderer: green hills in fog under a sky gradient, a box, a
// sphere, a tree, a skinned creature wagging its tail, a blood spray, a decal, a weapon camera
// drawn over the main view, and an interface panel with a coloured marker and a text.
#include "engine/core/math.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/ui_draw_list.h"
#include "game/shared/scene_names.h"

namespace content {

// Where the interface pieces sit, in canvas units (1920×1080 reference, bottom-left origin).
struct RenderTestLayout {
  static constexpr sc::UiRect kPanel{40, 40, 640, 220};
  static constexpr sc::UiRect kMarker{70, 70, 160, 160};    // inside the panel
  static constexpr sc::UiRect kText{250, 70, 410, 160};     // inside the panel
  static constexpr sc::Color kPanelColor{0.12f, 0.16f, 0.22f, 1.0f};
  static constexpr sc::Color kMarkerColor{1.0f, 0.0f, 1.0f, 1.0f};
  static constexpr sc::Color kTextColor{1.0f, 0.9f, 0.2f, 1.0f};
  static constexpr const char* kCaption = "Scope & Claw";
  // The weapon camera's box, bright yellow, seen in the lower right of the screen.
  static constexpr sc::Color kWeaponColor{1.0f, 0.85f, 0.0f, 1.0f};
};

// Height of the test terrain at (x, z).
float RenderTestTerrainHeight(float x, float z);

void BuildRenderTestScene(sc::SceneBuild& build);

}  // namespace content
