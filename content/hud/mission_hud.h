#pragma once
// The heads-up display of a mission scene, built from interface widgets on a landscape
// 1920×1080 canvas: objective screen, play area (fire button, zoom slider or zoom toggle, x-ray
// button and meter, reload and rounds, target counter, aimed-creature label, shot name,
// tutorials and hints), scope overlay, scratch overlay, pause screen, x-ray popup, mission
// complete and failed screens, and the fade image. Every button reports its name to
// InGameUIHandler::OnBtnClick; the fire button holds GameManager::CheckFire while pressed.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/prefab.h"
#include "engine/ui/ui_draw_list.h"

namespace sc {
class Canvas;
class GameObject;
class PointerBindings;
class Slider;
class UiImage;
}  // namespace sc

namespace game {
class FadeInOut;
class GameManager;
class InGameUIHandler;
class ZoomSlider;
}  // namespace game

namespace content {

// The mission HUD's palette, shared by every panel drawn over a mission: dark translucent
// panels, white text with a dark outline, yellow figures.
struct MissionHudPalette {
  static constexpr sc::Color kPanel{0.09f, 0.12f, 0.16f, 0.92f};
  static constexpr sc::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
  static constexpr sc::Color kGo{0.22f, 0.66f, 0.30f, 1.0f};
  static constexpr sc::Color kWarn{0.90f, 0.55f, 0.15f, 1.0f};
  static constexpr sc::Color kNeutral{0.30f, 0.36f, 0.44f, 1.0f};
  static constexpr sc::Color kFire{0.86f, 0.20f, 0.14f, 0.92f};
  static constexpr sc::Color kXRay{0.20f, 0.55f, 0.90f, 0.95f};
  static constexpr sc::Color kFigure{1.0f, 0.86f, 0.25f, 1.0f};
  static constexpr sc::Color kHint{1.0f, 0.62f, 0.15f, 1.0f};
};

// Where the controls sit, in canvas units from the anchoring screen corner (the canvas matches
// the screen height on shapes wider than 16:9, so right-hand controls keep to the right edge on
// wide phones, and the width on narrower ones such as 4:3 tablets). Left-handed,
// the thumb controls take the mirror image: bottom left, x offsets negated.
struct MissionHudLayout {
  // Fire button, anchored bottom right: centre offset and diameter.
  static constexpr sc::Vector2 kFireCentre{-250.0f, 230.0f};
  static constexpr float kFireSize = 240.0f;
  // Zoom slider along the right edge, anchored bottom right: centre offset and size.
  static constexpr sc::Vector2 kSliderCentre{-85.0f, 610.0f};
  static constexpr sc::Vector2 kSliderSize{110.0f, 440.0f};
  static constexpr float kZoomMax = 4.0f;  // slider range 0..4; scope view from 1
  // X-ray button (with its meter ring) left of the fire button; reload above the fire button.
  static constexpr sc::Vector2 kXRayCentre{-520.0f, 150.0f};
  static constexpr float kXRaySize = 150.0f;
  static constexpr sc::Vector2 kReloadCentre{-250.0f, 470.0f};
  static constexpr float kReloadSize = 150.0f;
  // Assault zoom toggle where the sniper's slider stands.
  static constexpr sc::Vector2 kZoomButtonCentre{-110.0f, 610.0f};
  static constexpr float kZoomButtonSize = 160.0f;
  // The clear middle of the screen (around the scope's centre) that no control covers.
  static constexpr float kClearRadius = 260.0f;
  // Text sizes.
  static constexpr float kTitleSize = 64.0f;
  static constexpr float kBodySize = 40.0f;
  static constexpr float kButtonTextSize = 44.0f;
  static constexpr int kCanvasSortOrder = 10;
};

struct MissionHudSettings {
  // The mission controller: fire, reload and x-ray buttons and the scope picture are wired to it.
  // Without one the fire button reaches GameManager::_instance when pressed.
  game::GameManager* controller = nullptr;
  // Thumb controls on the left; unset, the profile's choice when the HUD is built.
  std::optional<bool> leftHanded;
  // Objective message per level of each mode, level 1 first.
  std::vector<std::string> dinoObjectives, deerObjectives, wildObjectives;
};

// The pieces a scene builder wires further (the rifle's scope overlay, the minimap...).
struct MissionHud {
  sc::GameObject* root = nullptr;  // the canvas object; carries InGameUIHandler and FadeInOut
  sc::Canvas* canvas = nullptr;
  game::InGameUIHandler* hud = nullptr;
  game::FadeInOut* fade = nullptr;
  sc::PointerBindings* fire = nullptr;
  sc::Slider* zoomSlider = nullptr;
  game::ZoomSlider* zoom = nullptr;
  sc::GameObject* scope = nullptr;  // genericShooter::Scope; starts hidden
  sc::GameObject* crosshair = nullptr;  // GenericShooter_Assault::PointerOnScreen (hip-fire cross-hair); starts hidden
  sc::UiImage* scopeImage = nullptr;  // GameManager::im_Scope
  sc::GameObject* btnReload = nullptr;  // GameManager::mg_BtnReload
  sc::GameObject* btnXRay = nullptr;    // GameManager::mg_BtnXRay
  bool leftHanded = false;              // the thumb controls sit bottom left
};

// Builds the HUD under the world being built (call inside a scene stage or a prefab builder).
MissionHud BuildMissionHud(const MissionHudSettings& settings = {});
// The same as a prefab, for Instantiate.
sc::Prefab MissionHudPrefab(MissionHudSettings settings = {});

}  // namespace content
