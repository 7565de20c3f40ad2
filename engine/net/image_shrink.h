#pragma once
// Shrinking a decoded picture to the size it is shown at, so a large download does not stay large
// in memory. A box filter: each output pixel averages the block of source pixels it covers, colour
// weighted by alpha so that transparent pixels lend no colour to the edges.
#include "engine/core/image.h"

namespace sc {

struct ImageSize {
  int width = 0;
  int height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};

// The largest size with the picture's aspect that fits in `box` (at least 1x1); the picture's own
// size when it fits already. Pictures are never enlarged.
ImageSize FittedSize(ImageSize picture, ImageSize box);

// `image` shrunk to FittedSize(its size, box); the same pointer when it fits already or box is empty.
ImagePtr ShrinkToFit(ImagePtr image, ImageSize box);

}  // namespace sc
