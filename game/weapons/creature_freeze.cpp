/*
 * Enables or disables the animators of the mission's creatures, choosing the list by the selected
 * mode.
 */
#include "game/weapons/creature_freeze.h"

#include "engine/anim/animator.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/mission/free_world_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/profile/static_variables.h"

namespace game {
namespace {

// Accepts a null creature or one without an animator, so list entries that are gone are skipped.
void SetAnimatorOf(DinoBehaviourHandler* creature, bool on) {
  if (creature && creature->m_Animator) creature->m_Animator->SetEnabled(on);
}

}  // namespace

void SetCreatureAnimationsEnabled(bool on) {
  if (StaticVariables::_iSelectedMode == HuntMode::FreeWorld) {
    FreeWorldHandler* freeWorld = FreeWorldHandler::_instance.get();
    // Returns even without a handler, so a free-world hunt does not fall through to the level's
    // list.
    if (!freeWorld) return;
    for (const auto& obj : freeWorld->mlist_InsDinos)
      if (obj) SetAnimatorOf(obj->GetComponent<DinoBehaviourHandler>(), on);
    return;
  }
  GameManager* manager = GameManager::_instance.get();
  LevelInfo* level = manager ? manager->scr_LevelInfo.get() : nullptr;
  if (!level) return;
  for (const auto& creature : level->SniperInfo.mlist_Dinos) SetAnimatorOf(creature.get(), on);
}

}  // namespace game
