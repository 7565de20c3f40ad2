#pragma once
// Poses the creature viewer for a screenshot through the same input a player gives: the pointer
// held at the left edge of the screen (which opens the viewer's panel, whatever the window's
// own pointer events said) and a few turns of the wheel down, so the whole creature is in view.
#include "engine/core/component.h"

namespace scopeclaw {

class ViewerScreenshotPose : public sc::Component {
 public:
  static constexpr int kZoomOutSteps = 5;

  // An object kept across scene loads, carrying the pose.
  static void Add();

  void Update() override;

 private:
  int zoomedOut_ = 0;
};

}  // namespace scopeclaw
