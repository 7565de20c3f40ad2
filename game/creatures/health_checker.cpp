/*
 * Narrows each trigger contact down to the parts of an attacking creature, then drains the bar by
 * one physics step.
 */
#include "game/creatures/health_checker.h"

#include "engine/core/time.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/mission/game_manager.h"
#include "game/weapons/hit_classification.h"

namespace game {
namespace {

constexpr float kHealthLossPerSecond = 0.001f;

}  // namespace

void HealthChecker::OnTriggerStay(sc::Collider& other) {
  GameManager* manager = GameManager::_instance.get();
  if (!manager || !manager->InGamePlay()) return;
  if (other.gameObject().layer() != kAttackLayer) return;
  const DinoBehaviourHandler* creature = hits::CreatureOf(&other);
  if (!creature || creature->m_DinoState != DinoBehaviourHandler::e_DinoState::Attack) return;

  const float dt = sc::Time::fixedDeltaTime;
  mf_Healthval -= kHealthLossPerSecond * dt;
  if (!im_HealthBar) return;
  // With mf_Healthval at 1, one part takes about 0.01 of the bar a second; two parts inside take
  // double, since each contact calls this.
  im_HealthBar->fillAmount += (mf_Healthval / -100.0f) * dt;
  if (im_HealthBar->fillAmount <= 0.0f) manager->Call_LF();
}

}  // namespace game
