/*
 * Applies the inherited look settings once on waking and again after each frame's Update, and
 * while AI is off passes the keyboard and pointer state to the animator.
 */
#include "game/creatures/species_body_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"

namespace game {
namespace {

using sc::KeyCode;

int StateFromKeys() {
  const bool w = sc::Input::GetKey(KeyCode::W);
  if (sc::Input::GetKey(KeyCode::LeftShift) && w) return 4;
  return w ? 1 : 0;
}

int IdleFromKeys() {
  // The lowest held number key wins: 3 and 7 together give 3. Adding i relies on the digit key
  // codes being consecutive.
  for (int i = 1; i <= 9; ++i)
    if (sc::Input::GetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i))) return i;
  return 0;
}

}  // namespace

void SpeciesBodyController::Awake() {
  anim = GetComponent<sc::Animator>();
  TakeMeshes();
  ApplySkins();
  ApplyScale();
}

void SpeciesBodyController::Update() {
  if (AI || !anim) return;
  anim->SetInteger("State", StateFromKeys());
  anim->SetBool("Attack", sc::Input::GetMouseButton(0));
  anim->SetInteger("Idle", IdleFromKeys());
}

void SpeciesBodyController::LateUpdate() {
  ApplySkins();
  ShowTriangleCount();
  ForceLodLevel();
  ApplyScale();
}

}  // namespace game
