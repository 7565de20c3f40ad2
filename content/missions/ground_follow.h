#pragma once
// Keeps a walking creature's feet on the ground. The creature steers along straight lines to its
// goal (or holds the height it had when it set off to charge); over rolling ground that would
// sink it into a rise or float it over a dip, so after each frame's step its height is put back
// onto the terrain below it.
#include "engine/core/component.h"
#include "engine/physics/terrain_collider.h"

namespace content {

class GroundFollow : public sc::Component {
 public:
  sc::Ref<sc::TerrainCollider> ground;

  void LateUpdate() override;
};

}  // namespace content
