#pragma once
// The mission brief of a level button: its parent's picture shows locked or unlocked, and
// choosing the level fills and fades in the brief panel (mission number, required fire rate,
// reward, difficulty, and what the mission asks: kind, targets, time limit), coloured for a
// sniper or an assault mission. It serves the Dino list by default; `mode` puts it on another
// campaign list, whose unlocked count, current level and level tables it then uses. Labels left
// unset are not written.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/shared/hunt_mode.h"

namespace game {

class LevelDetails : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  int mi_LevelNum = 1;
  sc::SpritePtr spr_Locked, spr_Unlocked;
  sc::Ref<sc::GameObject> mg_Level;         // this object's parent; taken at start
  sc::Ref<sc::GameObject> mg_MissionPanel;  // carries a UiImage (coloured) and a CanvasGroup (faded)
  sc::Ref<sc::Text> Text_LevelNum, Text_ReqFireRate, Text_Difficulty, Text_Rewards;
  int mi_FireRate = 0;  // percent
  int mi_Rewards = 0;   // percent
  std::string ms_Difficulty;  // "Basic", "Medium" and "Hard" are coloured
  sc::Color clr_Sniper = sc::Color::White();
  sc::Color clr_Assault = sc::Color::White();
  HuntMode mode = HuntMode::Dino;
  // What the mission asks, as shown: "SNIPER" / "ASSAULT", the targets, the time limit.
  sc::Ref<sc::Text> Text_Kind, Text_Targets, Text_TimeLimit;
  std::string ms_Kind, ms_Targets, ms_TimeLimit;

  static constexpr float kFadeSeconds = 1.0f;
  static constexpr const char* kFadeTween = "LevelDetails.Fade";
  static constexpr sc::Color kBasicColor{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr sc::Color kMediumColor{1.0f, 1.0f, 0.0f, 1.0f};
  static constexpr sc::Color kHardColor{1.0f, 0.0f, 0.0f, 1.0f};

  void Start() override;

  void Check_Lock();
  void SelectLevel();
  void Call_DetailsPanel();
  void SpriteFade(float _val);

 private:
  void ShowLockState();
  void SetOwnHighlight(bool on);
};

}  // namespace game
