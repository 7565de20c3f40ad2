#pragma once
// Gives the main camera its per-layer cull distances before the first frame: every layer uses
// the far clip plane except layer 9, which is culled beyond 70 units.
#include <array>

#include "engine/core/component.h"

namespace game {

class CameraRenderingScript : public sc::Component {
 public:
  static constexpr int kCulledLayer = 9;
  static constexpr float kCulledLayerDistance = 70.0f;

  void Start() override;

  static std::array<float, 32> LayerCullDistances();
};

}  // namespace game
