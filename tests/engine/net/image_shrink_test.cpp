/*
 * Tests FittedSize, which works out the target size, and ShrinkToFit, which produces the smaller
 * picture. Most inputs are one-row pictures small enough to average by hand; a larger one checks
 * the final size and the last pixel. The expected values also fix the rounding and the treatment
 * of alpha.
 */
#include "engine/net/image_shrink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>

namespace sc {
namespace {

// Builds a picture one pixel high, its width being the number of pixels listed, with four RGBA
// bytes each.
ImagePtr Row(std::initializer_list<std::array<uint8_t, 4>> pixels) {
  auto image = std::make_shared<Image>(static_cast<int>(pixels.size()), 1);
  int x = 0;
  for (const auto& p : pixels) std::copy(p.begin(), p.end(), image->pixel(x++, 0));
  return image;
}

std::array<uint8_t, 4> PixelAt(const Image& image, int x, int y) {
  const uint8_t* p = image.pixel(x, y);
  return {p[0], p[1], p[2], p[3]};
}

TEST(ImageShrink, FittedSizeKeepsTheAspectAndNeverEnlarges) {
  struct Case {
    ImageSize picture, box, fitted;
  };
  // The tighter side decides: 900x300 in 460x100 is scaled by 100/300, giving 300x100. For 461x460
  // the height is 460 * 460 / 461, about 459.002, hence 459. A 1x5000 picture would shrink to a
  // width of 0.092, which is held at 1.
  const Case cases[] = {
      {{2000, 1000}, {460, 460}, {460, 230}}, {{100, 50}, {460, 460}, {100, 50}},
      {{4096, 4096}, {280, 280}, {280, 280}}, {{461, 460}, {460, 460}, {460, 459}},
      {{1, 5000}, {460, 460}, {1, 460}},      {{900, 300}, {460, 100}, {300, 100}},
  };
  for (const Case& c : cases) {
    const ImageSize got = FittedSize(c.picture, c.box);
    EXPECT_EQ(got.width, c.fitted.width) << c.picture.width << "x" << c.picture.height;
    EXPECT_EQ(got.height, c.fitted.height) << c.picture.width << "x" << c.picture.height;
  }
}

TEST(ImageShrink, EachOutputPixelAveragesTheBlockItCovers) {
  // 5 -> 2: blocks of two and three source pixels.
  ImagePtr shrunk =
      ShrinkToFit(Row({{10, 0, 0, 255}, {20, 0, 0, 255}, {30, 0, 0, 255}, {40, 0, 0, 255}, {50, 0, 0, 255}}), {2, 2});
  ASSERT_EQ(shrunk->width, 2);
  ASSERT_EQ(shrunk->height, 1);
  // Pixel 0 is (10 + 20) / 2 = 15 and pixel 1 is (30 + 40 + 50) / 3 = 40.
  EXPECT_EQ(PixelAt(*shrunk, 0, 0), (std::array<uint8_t, 4>{15, 0, 0, 255}));
  EXPECT_EQ(PixelAt(*shrunk, 1, 0), (std::array<uint8_t, 4>{40, 0, 0, 255}));
  EXPECT_EQ(shrunk->version, 1u);
}

TEST(ImageShrink, TransparentPixelsLendNoColour) {
  ImagePtr shrunk = ShrinkToFit(Row({{255, 0, 0, 0}, {0, 0, 255, 255}}), {1, 1});
  // Colours are weighted by alpha, so the invisible red adds nothing and blue stays 255. Alpha
  // itself is a plain mean, 255 / 2 = 127.5, rounded up to 128.
  EXPECT_EQ(PixelAt(*shrunk, 0, 0), (std::array<uint8_t, 4>{0, 0, 255, 128}));
  ImagePtr clear = ShrinkToFit(Row({{100, 0, 0, 0}, {200, 0, 0, 0}}), {1, 1});
  // With a total alpha of 0 there are no weights to divide by, and the plain mean (100 + 200) / 2
  // is expected.
  EXPECT_EQ(PixelAt(*clear, 0, 0), (std::array<uint8_t, 4>{150, 0, 0, 0}));
}

TEST(ImageShrink, APictureThatFitsIsKeptAsItIs) {
  ImagePtr image = std::make_shared<Image>(4, 2);
  // This compares pointers: the very same object must come back, not an equal copy.
  EXPECT_EQ(ShrinkToFit(image, {4, 2}), image);
  EXPECT_EQ(ShrinkToFit(image, {}), image);  // no box: nothing to fit
  EXPECT_EQ(ShrinkToFit(nullptr, {4, 4}), nullptr);
}

TEST(ImageShrink, ALargePictureEndsAtTheBoxSize) {
  auto image = std::make_shared<Image>(2000, 1000);
  for (size_t i = 0; i < image->rgba.size(); ++i) image->rgba[i] = i % 4 == 3 ? 255 : 90;
  ImagePtr shrunk = ShrinkToFit(image, {460, 460});
  EXPECT_EQ(shrunk->width, 460);
  EXPECT_EQ(shrunk->height, 230);
  EXPECT_EQ(shrunk->rgba.size(), size_t{460} * 230 * 4);
  EXPECT_EQ(PixelAt(*shrunk, 459, 229), (std::array<uint8_t, 4>{90, 90, 90, 255}));
}

}  // namespace
}  // namespace sc
