/*
 * Lets the player set the creature count and difficulty of a free hunt, then starts it. OnEnable
 * loads both from the profile and the button handlers write each change straight back. Btn_Select
 * passes no values on, because the hunt reads its count from the profile itself.
 */
#include "game/mission/free_world_ui_handler.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/mission/free_world_handler.h"
#include "game/mission/game_manager.h"
#include "game/profile/static_variables.h"

namespace game {

SC_DEFINE_METHODS(FreeWorldUIHandler, sc::Component, SC_METHOD(FreeWorldUIHandler, OnBtnClick),
                  SC_METHOD(FreeWorldUIHandler, Check_Difficulty), SC_METHOD(FreeWorldUIHandler, Btn_Select));

using SV = StaticVariables;

void FreeWorldUIHandler::Awake() {
  if (!_instance) _instance = this;
}

void FreeWorldUIHandler::OnEnable() {
  _iDiffVal = SV::_iDifficultType;
  _iDinoCount = SV::_iFreeWorldDinoCount;
  if (Text_DinoNum) Text_DinoNum->text = fmt::format("{}", _iDinoCount);
  ShowDifficulty(_iDiffVal);
}

void FreeWorldUIHandler::OnBtnClick(std::string _str) {
  int count = _iDinoCount;
  // The strings must match what the buttons send. At a limit, such as Next at 20, neither branch
  // is taken and the method returns without storing or redrawing.
  if (_str == "Btn_Next" && count < kMaxCount) {
    ++count;
  } else if (_str == "Btn_Prev" && count > kMinCount) {
    --count;
  } else {
    return;
  }
  _iDinoCount = count;
  if (Text_DinoNum) Text_DinoNum->text = fmt::format("{}", _iDinoCount);
  SV::_iFreeWorldDinoCount = _iDinoCount;
}

void FreeWorldUIHandler::Check_Difficulty(int _val) {
  SV::_iDifficultType = _val;
  ShowDifficulty(_val);
}

// Every button is first set to the unselected sprite, so the old choice needs no tracking; an
// index outside the list leaves none highlighted.
void FreeWorldUIHandler::ShowDifficulty(int selected) {
  for (const auto& image : mlist_DiffBtns)
    if (image) image->sprite = spr_DSel;
  if (selected >= 0 && selected < static_cast<int>(mlist_DiffBtns.size()) && mlist_DiffBtns[selected])
    mlist_DiffBtns[selected]->sprite = spr_Sel;
}

void FreeWorldUIHandler::Btn_Select() {
  sc::Log::Debug("<color=cyan>Dino Count :: </color>{}<color=yellow> && Difficulty  :: </color>{}", _iDinoCount,
                 SV::_iDifficultType.get());
  if (FreeWorldHandler* hunt = FreeWorldHandler::_instance.get()) hunt->Set_FreeWorld();
  // Places the rig in the same call, ahead of the first batch, which the hunt has only scheduled
  // for 2 s later.
  if (GameManager* gm = GameManager::_instance.get()) gm->Set_InitialProperties();
  gameObject().SetActive(false);
}

}  // namespace game
