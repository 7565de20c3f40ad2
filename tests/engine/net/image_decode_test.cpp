/*
 * Feeds encoded pictures to DecodeImageBounded and checks both outcomes. Accepted pictures are
 * compared with a pixel function, often the one that drew them, so the expected result needs no
 * stored files; refused ones must give no image and an error containing a given phrase. Both
 * groups are parameterized tests whose rows are built by the fixture encoders. A last test covers
 * SniffPictureFormat on leading bytes.
 */
#include "engine/net/image_decode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/engine/net/picture_fixtures.h"

namespace sc {
namespace {

using test::JpegSpec;
using test::MakeJpeg;
using test::MakePng;
using test::PngSpec;
using test::Rgba;

constexpr int kMaxSide = 4096;

// Neighbouring pixels differ, so a row or channel out of place shows, and PNG data does not
// compress to almost nothing.
Rgba Pattern(int x, int y) {
  // The casts wrap modulo 256, so at (7, 0) red is 259 - 256 = 3. Alpha falls by 3 for each
  // column, which makes most pixels translucent and lets a test notice colours that were
  // multiplied by alpha or an alpha that was dropped.
  return {static_cast<uint8_t>(x * 37 + y * 11), static_cast<uint8_t>(y * 53 + 7), static_cast<uint8_t>(x * 5 ^ y),
          static_cast<uint8_t>(255 - x * 3)};
}

std::string Truncated(std::string bytes) {
  // Half the bytes keep the signature and the header intact, so the decoder gets past the format
  // check and runs out of data later.
  bytes.resize(bytes.size() / 2);
  return bytes;
}

struct Accepted {
  const char* name;
  std::string bytes;
  int width, height;
  test::PixelFn expected;  // every decoded pixel, RGBA
  // The largest difference allowed in each channel; 0 demands exact values, as PNG is lossless.
  int tolerance = 0;       // JPEG is lossy
};

class AcceptedPictureTest : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedPictureTest, DecodesEveryPixelToRgba8) {
  const Accepted& c = GetParam();
  const DecodedImage decoded = DecodeImageBounded(c.bytes, kMaxSide);
  // The assertion ends the test here, since the lines below dereference the image.
  ASSERT_TRUE(decoded.image) << decoded.error;
  EXPECT_TRUE(decoded.error.empty());
  ASSERT_EQ(decoded.image->width, c.width);
  ASSERT_EQ(decoded.image->height, c.height);
  EXPECT_EQ(decoded.image->rgba.size(), static_cast<size_t>(c.width) * c.height * 4);
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      const uint8_t* got = decoded.image->pixel(x, y);
      const Rgba want = c.expected(x, y);
      // Widened to int so that the difference below can be negative before abs takes its size.
      const int wanted[4] = {want.r, want.g, want.b, want.a};
      // ASSERT rather than EXPECT: the first wrong channel ends the test, instead of one message
      // for each of the many that usually follow.
      for (int k = 0; k < 4; ++k)
        ASSERT_LE(std::abs(got[k] - wanted[k]), c.tolerance) << "pixel " << x << "," << y << " channel " << k;
    }
  }
}

Rgba Opaque(Rgba p) { return {p.r, p.g, p.b, 255}; }
Rgba Grey(uint8_t v, uint8_t a = 255) { return {v, v, v, a}; }

// PngSpec lists width, height, colour type, bit depth, interlacing and pixels, in that order. The
// 9x9 interlaced picture reaches past one 8x8 Adam7 tile, and the nine one-bit samples of a row
// spill into a second byte. Those samples are 0 and 1 in the file and must come out as 0 and 255.
// Colour JPEGs may be off by 8 and the grey one by 3. The closing lambda supplies the test names,
// which must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Pictures, AcceptedPictureTest,
    testing::Values(
        Accepted{"PngRgba", MakePng(PngSpec{7, 5, 6, 8, false, Pattern}), 7, 5, Pattern},
        Accepted{"PngRgbGetsOpaqueAlpha", MakePng(PngSpec{7, 5, 2, 8, false, Pattern}), 7, 5,
                 [](int x, int y) { return Opaque(Pattern(x, y)); }},
        Accepted{"PngInterlaced", MakePng(PngSpec{9, 9, 6, 8, true, Pattern}), 9, 9, Pattern},
        Accepted{"PngGreyAlpha", MakePng(PngSpec{3, 2, 4, 8, false, test::Solid({90, 0, 0, 40})}), 3, 2,
                 [](int, int) { return Grey(90, 40); }},
        Accepted{"PngOneBitGreyExpands",
                 MakePng(PngSpec{9, 2, 0, 1, false, [](int x, int) { return Grey(x % 2); }}), 9, 2,
                 [](int x, int) { return Grey(x % 2 ? 255 : 0); }},
        Accepted{"PngPaletteTransparency",
                 MakePng(PngSpec{4, 1, 3, 8, false,
                                 [](int x, int) { return x < 2 ? Rgba{10, 20, 30, 255} : Rgba{0, 0, 0, 0}; }}),
                 4, 1, [](int x, int) { return x < 2 ? Rgba{10, 20, 30, 255} : Rgba{0, 0, 0, 0}; }},
        Accepted{"JpegColour", MakeJpeg(JpegSpec{16, 8}), 16, 8, test::Solid({200, 10, 30, 255}), 8},
        Accepted{"JpegGrey", MakeJpeg(JpegSpec{8, 8, true, false, false, false, test::Solid(Grey(120))}), 8, 8,
                 test::Solid(Grey(120)), 3},
        Accepted{"JpegProgressive", MakeJpeg(JpegSpec{24, 16, false, false, true}), 24, 16,
                 test::Solid({200, 10, 30, 255}), 8}),
    [](const testing::TestParamInfo<Accepted>& p) { return std::string(p.param.name); });

struct Refused {
  const char* name;
  std::string bytes;
  const char* because;  // a part of the error
  // Rows that test the size limit lower this to 8, so a tiny picture is enough to exceed it.
  int maxSide = kMaxSide;
};

class RefusedPictureTest : public testing::TestWithParam<Refused> {};

TEST_P(RefusedPictureTest, GivesAnErrorAndNoImage) {
  const Refused& c = GetParam();
  const DecodedImage decoded = DecodeImageBounded(c.bytes, c.maxSide);
  EXPECT_FALSE(decoded.image);
  // Searching for a phrase shows that the picture was refused for the intended reason, and leaves
  // the rest of the wording free to change.
  EXPECT_NE(decoded.error.find(c.because), std::string::npos) << decoded.error;
}

// The 20000x20000 row has a header and no pixels, yet the error must quote the claimed size and
// not report truncation, so the size has to be checked before pixel data is read. The 9x4 and 16x8
// rows exceed their limit of 8 in width only.
INSTANTIATE_TEST_SUITE_P(
    Pictures, RefusedPictureTest,
    testing::Values(
        Refused{"SixteenBitPgm", test::Pgm16(), "not a PNG or JPEG"},
        Refused{"Empty", "", "empty"},
        Refused{"Text", "<html>not found</html>", "not a PNG or JPEG"},
        Refused{"SixteenBitPng", MakePng(PngSpec{4, 4, 6, 16}), "16-bit"},
        Refused{"SixteenBitGreyPng", MakePng(PngSpec{4, 4, 0, 16}), "16-bit"},
        Refused{"TruncatedPng", Truncated(MakePng(PngSpec{32, 32, 6, 8, false, Pattern})), "PNG: truncated"},
        Refused{"PngSignatureOnly", MakePng(4, 4).substr(0, 8), "PNG: truncated"},
        Refused{"PngHeaderClaims20000x20000", test::PngHeaderOnly(20000, 20000), "20000x20000"},
        Refused{"PngOverTheLimit", MakePng(9, 4), "9x4", 8},
        Refused{"TruncatedJpeg", Truncated(MakeJpeg(JpegSpec{32, 32, false, false, false, false, Pattern})), "JPEG:"},
        Refused{"JpegMagicThenNoise", std::string("\xff\xd8\xff\xe0", 4) + std::string(60, '\x13'), "JPEG:"},
        Refused{"JpegOverTheLimit", MakeJpeg(JpegSpec{16, 8}), "16x8", 8},
        Refused{"CmykJpeg", MakeJpeg(JpegSpec{8, 8, false, true}), "only grey, YCbCr and RGB"},
        Refused{"JpegOfTooManyScans", MakeJpeg(JpegSpec{8, 8, true, false, false, true}), "too many scans"}),
    [](const testing::TestParamInfo<Refused>& p) { return std::string(p.param.name); });

TEST(PictureFormat, IsToldByTheMagicBytesAlone) {
  EXPECT_EQ(SniffPictureFormat(MakePng(1, 1)), PictureFormat::Png);
  EXPECT_EQ(SniffPictureFormat(MakeJpeg(JpegSpec{8, 8})), PictureFormat::Jpeg);
  // The PNG signature is eight bytes long; these are the first seven, so a partial match must not
  // count.
  EXPECT_EQ(SniffPictureFormat(std::string("\x89PNG\r\n\x1a", 7)), PictureFormat::Unknown);
  EXPECT_EQ(SniffPictureFormat("GIF89a"), PictureFormat::Unknown);
  EXPECT_EQ(SniffPictureFormat(test::Pgm16()), PictureFormat::Unknown);
}

}  // namespace
}  // namespace sc
