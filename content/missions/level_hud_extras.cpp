#include "content/missions/level_hud_extras.h"

#include "game/mission/timer_handler.h"

namespace content {

void LevelHudExtras::OnEnable() {
  if (timeLimit > 0.0f && clock) {
    clock->SetActive(true);
    if (auto* timer = clock->GetComponent<game::TimerHandler>()) {
      timer->m_TimeType = game::TimerHandler::e_TimeType::Decrement;
      timer->TimeInSec = timeLimit;
      timer->TimerCanRun = true;
      timer->Update_TimeText();
    }
  }
  if (guarded && guardPanel) guardPanel->SetActive(true);
}

void LevelHudExtras::OnDisable() {
  if (timeLimit > 0.0f && clock) clock->SetActive(false);
  if (guarded && guardPanel) guardPanel->SetActive(false);
}

}  // namespace content
