/*
 * Looks up the animator once at start and hands it animnum; without an animator nothing happens.
 */
#include "game/hud/levelobjectanima.h"

#include "engine/core/game_object.h"

namespace game {

void levelobjectanima::Start() {
  anim = GetComponent<sc::Animator>();
  if (anim) anim->SetInteger("AnimCount", animnum);
}

}  // namespace game
