/*
 * Shows one mission's lock state on the parent's image and fills the brief panel when that mission
 * is opened. Start opens the brief unasked for the newest unlocked level; for the others
 * SelectLevel does so on request. Both go through Call_DetailsPanel, which starts a tween that
 * reaches SpriteFade by name.
 */
#include "game/frontend/level_details.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "game/frontend/menu_handler.h"
#include "game/profile/static_variables.h"

namespace game {

SC_DEFINE_METHODS(LevelDetails, sc::Component, SC_METHOD(LevelDetails, Check_Lock), SC_METHOD(LevelDetails, SelectLevel),
                  SC_METHOD(LevelDetails, Call_DetailsPanel), SC_METHOD(LevelDetails, SpriteFade));

void LevelDetails::Start() {
  mg_Level = gameObject().parent();
  ShowLockState();
  // Equality picks a single level number: with 5 unlocked, level 5 opens its brief here while
  // levels 1 to 4 wait to be selected.
  if (mi_LevelNum == StaticVariables::UnlockedLevelsKey(mode).get()) {
    SetOwnHighlight(true);
    Call_DetailsPanel();
    StaticVariables::CurrentLevelKey(mode) = mi_LevelNum;
    StaticVariables::DecideGunType(mode, mi_LevelNum);
  }
}

void LevelDetails::ShowLockState() {
  if (!mg_Level) return;
  if (auto* image = mg_Level->GetComponent<sc::UiImage>())
    image->sprite = mi_LevelNum > StaticVariables::UnlockedLevelsKey(mode).get() ? spr_Locked : spr_Unlocked;
}

void LevelDetails::Check_Lock() { ShowLockState(); }

// The highlight is the button's own Animator: enabled means highlighted, and a button without one
// is left alone.
void LevelDetails::SetOwnHighlight(bool on) {
  if (auto* animator = GetComponent<sc::Animator>()) animator->SetEnabled(on);
}

void LevelDetails::SelectLevel() {
  if (mi_LevelNum <= StaticVariables::UnlockedLevelsKey(mode).get()) {
    StaticVariables::CurrentLevelKey(mode) = mi_LevelNum;
    Call_DetailsPanel();
    // All the menu's listed animators go off before this one goes on; in the reverse order this
    // button would lose its highlight if it is in that list.
    if (MenuHandler* menu = MenuHandler::_instance.get())
      for (const sc::Ref<sc::Animator>& a : menu->animators)
        if (a) a->SetEnabled(false);
    SetOwnHighlight(true);
  }
  StaticVariables::DecideGunType(mode, mi_LevelNum);
}

void LevelDetails::Call_DetailsPanel() {
  if (mg_MissionPanel) {
    if (auto* image = mg_MissionPanel->GetComponent<sc::UiImage>()) {
      image->color = StaticVariables::IsSniperLevel(mode, mi_LevelNum) ? clr_Sniper : clr_Assault;
    }
  }
  // Ends a fade still running on this object, so that two tweens do not write the panel's alpha at
  // the same time.
  sc::Tween::Stop(&gameObject(), kFadeTween);
  sc::Tween::ValueTo(&gameObject(), 0.0f, 1.0f,
                     {.time = kFadeSeconds, .ease = sc::EaseType::Linear, .onUpdate = "SpriteFade",
                      .onUpdateTarget = this, .name = kFadeTween});
  if (Text_LevelNum) Text_LevelNum->text = "Mission " + std::to_string(mi_LevelNum);
  if (Text_ReqFireRate) Text_ReqFireRate->text = std::to_string(mi_FireRate) + " %";
  if (Text_Rewards) Text_Rewards->text = std::to_string(mi_Rewards) + " %";
  // A difficulty other than the three tested names is still shown, in whatever colour the label
  // already has.
  if (Text_Difficulty) {
    if (ms_Difficulty == "Basic")
      Text_Difficulty->color = kBasicColor;
    else if (ms_Difficulty == "Medium")
      Text_Difficulty->color = kMediumColor;
    else if (ms_Difficulty == "Hard")
      Text_Difficulty->color = kHardColor;
    Text_Difficulty->text = ms_Difficulty;
  }
  if (Text_Kind) Text_Kind->text = ms_Kind;
  if (Text_Targets) Text_Targets->text = ms_Targets;
  if (Text_TimeLimit) Text_TimeLimit->text = ms_TimeLimit;
}

void LevelDetails::SpriteFade(float _val) {
  if (!mg_MissionPanel) return;
  if (auto* group = mg_MissionPanel->GetComponent<sc::CanvasGroup>()) group->alpha = _val;
}

}  // namespace game
