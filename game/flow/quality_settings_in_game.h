#pragma once
// Picks the graphics quality level from the device's graphics memory before the first frame.
#include "engine/core/component.h"

namespace game {

class QualitySettingsInGame : public sc::Component {
 public:
  void Start() override;

  // Above 1024 MB: 5; above 512 MB: 3; otherwise 0.
  static int QualityLevelFor(int graphicsMemoryMb);
};

}  // namespace game
