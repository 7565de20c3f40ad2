/*
 * Polls each frame until the player's assault movement has arrived, or there is none, then starts
 * the living creatures once.
 */
#include "content/missions/wave_release.h"

#include "engine/platform/waypoint_path_mover.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/weapons/assault_movement.h"

namespace content {

void WaveRelease::Update() {
  if (released_) return;
  if (const game::AssaultMovement* move = game::AssaultMovement::_instance.get(); move && !move->mb_Reached) return;
  // Set before the check for creatures, so a wave without a parent counts as released too.
  released_ = true;
  if (!creatures) return;
  for (sc::Transform* child : creatures->transform().children()) {
    auto* dino = child->gameObject().GetComponent<game::DinoBehaviourHandler>();
    if (!dino || dino->mf_HealthVal <= 0.0f) continue;
    if (dino->Is_FlyingDino) {
      if (auto* flight = child->gameObject().GetComponent<sc::WaypointPathMover>()) flight->Play();
    } else {
      dino->Alert();
    }
  }
}

}  // namespace content
