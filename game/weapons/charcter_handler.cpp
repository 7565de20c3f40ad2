/*
 * Drains a health bar while an attacking creature touches this character, and triggers the mission
 * failure when the bar is empty. OnTriggerStay does the work in each physics step of contact and
 * starts BloodEffect once, which then pulses on its own timer.
 */
#include "game/weapons/charcter_handler.h"

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/mission/game_manager.h"
#include "game/weapons/hit_classification.h"

namespace game {

SC_DEFINE_METHODS(CharcterHandler, sc::Component, SC_METHOD(CharcterHandler, BloodEffect));

namespace {

constexpr float kHealthLossPerSecond = 0.0001f;
constexpr float kFailDelay = 1.5f;
constexpr int kDeathAnimval = 100;

}  // namespace

void CharcterHandler::OnTriggerStay(sc::Collider& other) {
  GameManager* manager = GameManager::_instance.get();
  if (!manager || !manager->InGamePlay()) return;
  if (other.gameObject().layer() != kAttackLayer) return;
  DinoBehaviourHandler* creature = hits::CreatureOf(&other);
  if (!creature || creature->m_DinoState != DinoBehaviourHandler::e_DinoState::Attack) return;

  const float dt = sc::Time::fixedDeltaTime;
  _col = &other;
  mf_Healthval -= kHealthLossPerSecond * dt;
  // The bar, not mf_Healthval, decides death. Health stays close to 1, so the bar loses about 0.1
  // per second.
  if (im_HealthBar) im_HealthBar->fillAmount -= (mf_Healthval / 10.0f) * dt;
  if (mg_BloodProj && !mg_BloodProj->activeSelf()) mg_BloodProj->SetActive(true);
  if (!_isdone) {
    _isdone = true;
    bloodRoutine_ = StartCoroutine(BloodEffect(0.25f));
  }
  if (mf_Healthval <= 0.0f || !_col) StopCoroutine(bloodRoutine_);
  if (im_HealthBar && im_HealthBar->fillAmount <= 0.0f) {
    if (auto* body = GetComponentInChildren<sc::Animator>(true)) body->SetInteger("Animval", kDeathAnimval);
    manager->Invoke("Call_LF", kFailDelay);
    // Leaving Attack makes the state test above reject this creature in the next step, so it does
    // not queue Call_LF again.
    creature->m_DinoState = DinoBehaviourHandler::e_DinoState::Idle;
  }
}

sc::Routine CharcterHandler::BloodEffect(float delay) {
  // Tested only before the wait, so one more pulse can play after the condition has ended.
  while (mf_Healthval > 0.0f && _col) {
    co_await sc::Wait(delay);
    if (mg_BloodPart)
      if (auto* ps = mg_BloodPart->GetComponentInChildren<sc::ParticleSystem>(true)) ps->Play();
    delay = 1.0f;
  }
}

void CharcterHandler::Update() {
  if (!_col && _isdone && mg_BloodPart) mg_BloodPart->SetActive(false);
}

}  // namespace game
