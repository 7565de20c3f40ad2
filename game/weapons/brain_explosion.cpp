/*
 * Bursts a model into its pieces. Start collects the children of the brain object, and
 * Call_BrainExplosion later detaches the effect, shows the model and pushes each collected piece
 * that has a rigid body.
 */
#include "game/weapons/brain_explosion.h"

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace game {

SC_DEFINE_METHODS(BrainExplosion, sc::Component, SC_METHOD(BrainExplosion, Call_BrainExplosion));

void BrainExplosion::Start() {
  if (!mg_BrainObj) return;
  // The list is filled once, so a piece added to the model later is not scattered.
  for (sc::Transform* piece : mg_BrainObj->transform().children()) mlist_Parts.emplace_back(&piece->gameObject());
}

void BrainExplosion::Update() {
  if (sc::Input::GetKeyDown(sc::KeyCode::B)) StartCoroutine(Call_BrainExplosion(0.0f));
}

sc::Routine BrainExplosion::Call_BrainExplosion(float delay) {
  co_await sc::Wait(delay);
  // Leaving the parent first keeps the burst from being carried along by whatever the effect was
  // attached to.
  transform().SetParent(nullptr, true);
  // A model kept out of sight until it bursts shows now.
  if (mg_BrainObj && !mg_BrainObj->activeSelf()) mg_BrainObj->SetActive(true);
  for (const auto& piece : mlist_Parts) {
    if (!piece) continue;
    auto* body = piece->GetComponent<sc::Rigidbody>();
    if (!body) continue;
    const float x = static_cast<float>(sc::Random::Range(-50, 50));
    const float y = static_cast<float>(sc::Random::Range(-50, 50));
    const float z = static_cast<float>(sc::Random::Range(-50, 50));
    body->AddForce({x, y, z}, sc::ForceMode::Force);
    // Gravity is switched on only now, together with the push, so the pieces fall from the moment
    // of the burst.
    body->SetUseGravity(true);
  }
}

}  // namespace game
