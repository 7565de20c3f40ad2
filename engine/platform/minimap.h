#pragma once
// A top-down minimap: it follows a node (position and heading) and reports the markers within
// its range in map coordinates, for the interface to draw. The map is shown while its object is
// switched on.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace sc {

class MiniMapMarker;

class MiniMap : public Component {
 public:
  float range = 150.0f;          // metres from the centre to the map's edge
  bool rotateWithTarget = true;  // the followed node's heading points up on the map

  // Follows `node` (null stops following; the map keeps its last centre).
  void Follow(GameObject* node);
  GameObject* target() const { return target_.get(); }

  // Centre (world x, z) and heading (degrees about Y) as of the last LateUpdate.
  Vector2 center() const { return center_; }
  float heading() const { return heading_; }

  struct Blip {
    MiniMapMarker* marker;
    Vector2 position;  // -1..1 on both axes, +y up on the map
  };
  // Active markers with a sprite, within range, in creation order.
  std::vector<Blip> Blips() const;
  // Where a world position lands on the map (unclamped; |x|, |y| <= 1 inside).
  Vector2 ToMap(const Vector3& world) const;

  void LateUpdate() override;

 private:
  Ref<GameObject> target_;
  Vector2 center_{0.0f};
  float heading_ = 0.0f;
};

}  // namespace sc
