#pragma once
// Draws the minimap on the HUD: a round panel with the player at its centre and a dot for every
// creature marker in range (sc::MiniMap gives their map positions). Sits on the same object as
// the sc::MiniMap, after it, so the dots use this frame's positions.
#include <vector>

#include "engine/core/component.h"
#include "engine/platform/minimap.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"

namespace content {

class MiniMapPanel : public sc::Component {
 public:
  sc::Ref<sc::MiniMap> map;
  sc::SpritePtr dot;
  float radius = 120.0f;    // canvas units from the centre to the rim
  float dotSize = 22.0f;

  void LateUpdate() override;
  int shownDots() const { return shown_; }

 private:
  std::vector<sc::Ref<sc::UiImage>> dots_;
  int shown_ = 0;
};

}  // namespace content
