/*
 * Sets its object's height to the terrain's after the frame's updates, leaving x and z alone and
 * doing nothing without a terrain.
 */
#include "content/missions/ground_follow.h"

#include "engine/core/game_object.h"

namespace content {

void GroundFollow::LateUpdate() {
  sc::TerrainCollider* field = ground.get();
  if (!field) return;
  sc::Transform& t = transform();
  sc::Vector3 p = t.position();
  const float y = field->SampleHeight(p);
  if (p.y == y) return;
  p.y = y;
  t.SetPosition(p);
}

}  // namespace content
