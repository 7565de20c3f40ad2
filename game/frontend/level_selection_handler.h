#pragma once
// The level list of one mode (Dino, Deer or Wild) in the menu: 30 level items under `_content`,
// locked beyond the mode's unlocked count, scaled in with a spring, the newest level's select
// button pulsing and the list scrolled so that level is in view. Choosing an unlocked level stores
// it as the mode's current level, decides the gun type and opens the armoury.
//
// Each level item has the level picture, the caption and the lock picture as children 0, 1 and 2.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/shared/hunt_mode.h"

namespace game {

class LevelSelectionHandler : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  // The list on show: set when a list is switched on, cleared when it is switched off.
  static inline sc::Ref<LevelSelectionHandler> _instance;

  sc::Ref<sc::GameObject> mg_LevelObj;  // not used
  std::vector<sc::Ref<sc::GameObject>> mlist_Levels;
  std::vector<sc::Ref<sc::Text>> mlist_LevelNum;
  std::vector<sc::Ref<sc::UiImage>> mlist_Locks;
  std::vector<sc::SpritePtr> mlist_sprL, mlist_sprUL;  // not used
  std::vector<sc::Ref<sc::UiImage>> mlist_LvlImages;
  std::vector<sc::Ref<sc::GameObject>> mlist_BtnSelect;  // set in the scene, level 1 first
  sc::Ref<sc::ScrollRect> _scrRect;
  sc::Ref<sc::GameObject> _content;  // parent of the level items, scrolled by its local position
  sc::Ref<sc::RectTransform> _contentRect;  // not used

  static constexpr float kScaleInSeconds = 0.5f;
  static constexpr float kPulseSeconds = 0.25f;
  static constexpr float kPulseScale = 0.9f;
  static constexpr const char* kScaleInTween = "LevelSelection.ScaleIn";

  void OnEnable() override;
  void OnDisable() override;

  void Check_Locks();
  void Set_ScrollOnPosition();
  void Select_Level(int _val);
  void OnBtnClick(std::string _str);

  // The content's x for N unlocked levels; NaN (no change) below 5.
  static float ScrollOffsetFor(int unlockedLevels);
  // The unlocked count of the active mode: Dino, Deer, and Wild for any other mode.
  static int UnlockedLevelsOfMode(HuntMode mode);

 private:
  void FillLists();

  int _iUnlockedLevels = 0;
};

}  // namespace game
