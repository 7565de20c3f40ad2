#pragma once
// The free-hunt set-up screen: the creature count (1 to 20) with Prev/Next, the difficulty
// buttons, and the start button. Both choices live in the profile.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace game {

class FreeWorldUIHandler : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static constexpr int kMinCount = 1;
  static constexpr int kMaxCount = 20;

  static inline sc::Ref<FreeWorldUIHandler> _instance;
  sc::Ref<sc::Text> Text_DinoNum;
  std::vector<sc::Ref<sc::UiImage>> mlist_DiffBtns;  // difficulty 0 first
  sc::Ref<sc::Button> Btn_Prev;
  sc::Ref<sc::Button> Btn_Next;
  sc::SpritePtr spr_Sel;   // the selected difficulty button
  sc::SpritePtr spr_DSel;  // every other difficulty button

  void Awake() override;
  // Shows the stored count and difficulty.
  void OnEnable() override;
  // "Btn_Next" / "Btn_Prev": one more or one fewer creature, within 1..20, stored at once.
  void OnBtnClick(std::string _str);
  void Check_Difficulty(int _val);
  // Starts the hunt, places the player and closes the screen.
  void Btn_Select();

  int DinoCount() const { return _iDinoCount; }

 private:
  void ShowDifficulty(int selected);

  int _iDiffVal = 0;
  int _iDinoCount = 0;
};

}  // namespace game
