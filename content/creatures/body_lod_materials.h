#pragma once
// Keeps a creature's coarser bodies in the materials of its full body. Game code dresses the
// first skinned mesh of the body object (the x-ray view swaps its material); the other levels of
// detail on the same object follow it before the frame is drawn.
#include "engine/core/component.h"

namespace content {

class BodyLodMaterials : public sc::Component {
 public:
  void LateUpdate() override;
};

}  // namespace content
