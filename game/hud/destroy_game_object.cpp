/*
 * Walks a list of object references on activation and destroys those that are set, skipping empty
 * ones.
 */
#include "game/hud/destroy_game_object.h"

#include "engine/core/world.h"

namespace game {

void DestroyGameObject::Awake() { myScript = this; }

void DestroyGameObject::OnEnable() {
  for (const sc::Ref<sc::GameObject>& obj : DelObj)
    if (obj) world().Destroy(obj.get());
}

}  // namespace game
