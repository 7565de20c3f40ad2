/*
 * Shrinks a picture with an integer box filter. FittedSize picks the target size, CellEdges splits
 * each axis into blocks of source pixels, and ShrinkToFit averages each block into one output
 * pixel.
 */
#include "engine/net/image_shrink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sc {
namespace {

// Output cell i covers source indices [edges[i], edges[i + 1]); none is empty since out <= in.
std::vector<int> CellEdges(int in, int out) {
  std::vector<int> edges(static_cast<size_t>(out) + 1);
  // With in = 5 and out = 2 the edges are 0, 2, 5, so the cells cover 2 and 3 pixels. The 64-bit
  // product keeps i * in from overflowing int.
  for (int i = 0; i <= out; ++i) edges[i] = static_cast<int>(static_cast<int64_t>(i) * in / out);
  return edges;
}

}  // namespace

ImageSize FittedSize(ImageSize picture, ImageSize box) {
  if (picture.width <= box.width && picture.height <= box.height) return picture;
  // The tighter axis sets the scale: 400x100 in a 100x100 box gives min(0.25, 1) and so 100x25.
  const double scale =
      std::min(static_cast<double>(box.width) / picture.width, static_cast<double>(box.height) / picture.height);
  auto side = [scale](int length, int limit) {
    // A thin picture can round to 0: 1000x1 in 100x100 scales by 0.1, and the clamp lifts the
    // height back to 1. The inner max keeps the upper bound from falling below the lower one.
    return std::clamp(static_cast<int>(std::lround(length * scale)), 1, std::max(1, limit));
  };
  return {side(picture.width, box.width), side(picture.height, box.height)};
}

ImagePtr ShrinkToFit(ImagePtr image, ImageSize box) {
  if (!image || image->empty() || box.empty()) return image;
  const ImageSize to = FittedSize({image->width, image->height}, box);
  if (to.width == image->width && to.height == image->height) return image;

  const std::vector<int> xs = CellEdges(image->width, to.width);
  const std::vector<int> ys = CellEdges(image->height, to.height);
  auto out = std::make_shared<Image>(to.width, to.height);
  for (int oy = 0; oy < to.height; ++oy) {
    for (int ox = 0; ox < to.width; ++ox) {
      uint64_t weighted[3] = {0, 0, 0}, plain[3] = {0, 0, 0}, alpha = 0, count = 0;
      for (int y = ys[oy]; y < ys[oy + 1]; ++y) {
        for (int x = xs[ox]; x < xs[ox + 1]; ++x) {
          const uint8_t* p = image->pixel(x, y);
          for (int c = 0; c < 3; ++c) {
            weighted[c] += uint64_t{p[c]} * p[3];
            plain[c] += p[c];
          }
          alpha += p[3];
          ++count;
        }
      }
      uint8_t* q = out->pixel(ox, oy);
      // Adding half the divisor rounds to nearest. An opaque pixel of value 200 beside a clear one
      // of value 0 gives (51000 + 127) / 255 = 200, not 100, with alpha (255 + 1) / 2 = 128. A
      // fully clear block has no alpha to divide by, so it takes the plain average.
      for (int c = 0; c < 3; ++c)
        q[c] = static_cast<uint8_t>(alpha ? (weighted[c] + alpha / 2) / alpha : (plain[c] + count / 2) / count);
      q[3] = static_cast<uint8_t>((alpha + count / 2) / count);
    }
  }
  out->version = 1;
  return out;
}

}  // namespace sc
