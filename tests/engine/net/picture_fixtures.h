#pragma once
// Encoded pictures built in memory by libpng and libjpeg, for decoder and download tests.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/image.h"

namespace sc::test {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};
using PixelFn = std::function<Rgba(int x, int y)>;

// Every pixel the same opaque colour.
PixelFn Solid(Rgba colour);

struct PngSpec {
  int width = 4;
  int height = 4;
  int colourType = 6;  // PNG_COLOR_TYPE_RGBA; 0 grey, 2 RGB, 3 palette (two entries, one transparent), 4 grey+alpha
  int bitDepth = 8;    // 1, 2 and 4 keep the low bits of each sample; 16 writes value * 257
  bool interlaced = false;
  PixelFn pixels = Solid({200, 10, 30, 255});
};
std::string MakePng(const PngSpec& picture);
inline std::string MakePng(int width, int height) { return MakePng(PngSpec{width, height}); }

// The signature and an IHDR claiming width x height, then the start of an empty IDAT: a header
// without a single pixel behind it.
std::string PngHeaderOnly(int width, int height);

struct JpegSpec {
  int width = 16;
  int height = 16;
  bool grey = false;
  bool cmyk = false;
  bool progressive = false;
  // Progressive with one scan per coefficient and refinement bits: more scans than the decoder takes.
  bool manyScans = false;
  PixelFn pixels = Solid({200, 10, 30, 255});
};
std::string MakeJpeg(const JpegSpec& picture);

// A 16-bit binary PGM (not a format the decoder accepts), 27 bytes long.
std::string Pgm16();

}  // namespace sc::test
