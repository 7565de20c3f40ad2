/*
 * Switches the clock and the guard bar on when the component is enabled, and off again under the
 * same conditions when it is disabled.
 */
#include "content/missions/level_hud_extras.h"

#include "engine/ui/text.h"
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
  if (guarded && guardPanel) {
    // If the Caption child or its text is missing, only the label is skipped; the bar is still
    // shown.
    if (!guardLabel.empty())
      if (sc::Transform* caption = guardPanel->transform().Find("Caption"))
        if (auto* text = caption->gameObject().GetComponent<sc::Text>()) text->text = guardLabel;
    guardPanel->SetActive(true);
  }
}

void LevelHudExtras::OnDisable() {
  if (timeLimit > 0.0f && clock) clock->SetActive(false);
  if (guarded && guardPanel) guardPanel->SetActive(false);
}

}  // namespace content
