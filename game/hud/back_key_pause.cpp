/*
 * Once a frame, turns a press of Esc into a press of a HUD button by passing the button's name to
 * InGameUIHandler::OnBtnClick, so that touch and key share one path.
 */
#include "game/hud/back_key_pause.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/hud/page_anim_handler.h"
#include "game/mission/game_manager.h"

namespace game {

void BackKeyPause::Update() {
  if (!sc::Input::GetKeyDown(sc::KeyCode::Escape)) return;
  InGameUIHandler* hud = InGameUIHandler::_instance.get();
  const GameManager* mission = GameManager::_instance.get();
  if (!hud || !mission) return;
  // OnBtnClick changes m_GameState at once; the else-if keeps one press from pausing and then
  // resuming within the same frame.
  if (mission->m_GameState == GameState::GamePlay) {
    // The play area is on screen: switched on and not scaled away.
    const PageAnimHandler* play = hud->mg_PlayArea.get();
    if (play && play->gameObject().activeInHierarchy() && play->transform().localScale().x > 0.0f)
      hud->OnBtnClick("Btn_Pause");
  } else if (mission->m_GameState == GameState::Pause) {
    if (hud->mg_Pause && hud->mg_Pause->activeInHierarchy()) hud->OnBtnClick("Btn_Resume");
  }
}

}  // namespace game
