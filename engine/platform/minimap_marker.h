#pragma once
// A node's marker on the minimap. A marker shows while it is active, enabled and has a sprite.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace sc {

struct Sprite;

class MiniMapMarker : public Component {
 public:
  MiniMapMarker();
  ~MiniMapMarker() override;

  std::shared_ptr<const Sprite> sprite;
  Color color = Color::White();
  bool isActive = true;

  // Off the map for good: inactive, sprite cleared.
  void Retire() {
    isActive = false;
    sprite.reset();
  }
  bool shown() const { return isActive && sprite && isActiveAndEnabled(); }

  // Every live marker, in creation order.
  static const std::vector<MiniMapMarker*>& All();
};

}  // namespace sc
