#pragma once
// "0_Menu": the main menu (main page, settings, mode selection), the Dino, Deer and Wild level
// lists of 30 missions each with the Dino mission brief, and the armoury with its turning gun
// models, over a 3D evening landscape. Every button is named as MenuHandler, LevelSelectionHandler
// and UpgradeManager dispatch them, so tests and the autoplay bot tap them by name.
#include "engine/core/math.h"
#include "engine/core/scene_manager.h"
#include "game/shared/scene_names.h"

namespace content {

// The mode buttons of the mode page (SelectMode 0 to 3).
inline constexpr const char* kModeButtons[4] = {"Btn_Dino", "Btn_Deer", "Btn_Wild", "Btn_FreeWorld"};
// The level lists' panels, by mode.
inline constexpr const char* kLevelListPanels[3] = {"DinoLevels", "DeerLevels", "WildLevels"};
// The select button of level n in its list is "Btn_Level_<n>".
inline constexpr const char* kLevelButtonPrefix = "Btn_Level_";

struct MenuLayout {
  static constexpr sc::Vector2 kPlaySize{600.0f, 190.0f};
  static constexpr sc::Vector2 kSecondarySize{430.0f, 140.0f};
  static constexpr sc::Vector2 kModeCardSize{400.0f, 600.0f};
  static constexpr sc::Vector2 kBackSize{150.0f, 150.0f};
  static constexpr sc::Vector2 kCoinCounterSize{340.0f, 90.0f};
  // Level items: 232 units apart, the first centred 822 units from the content's left edge, so
  // the lists' scroll offsets bring the newest unlocked level to the left part of the view.
  static constexpr float kItemSpacing = 232.0f;
  static constexpr float kFirstItemX = 822.0f;
  static constexpr sc::Vector2 kItemSize{212.0f, 500.0f};
  static constexpr float kListHeight = 540.0f;
  static constexpr float kListBottom = 60.0f;
};

void BuildMenuScene(sc::SceneBuild& build);

}  // namespace content
