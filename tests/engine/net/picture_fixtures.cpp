/*
 * Encodes small PNG, JPEG and PGM pictures into strings from a description and a pixel function.
 * MakePng and PngHeaderOnly share a PngWriter, which collects libpng's output and releases its
 * structures even when an exception passes through. MakeJpeg drives libjpeg directly and can
 * produce kinds a decoder may refuse, such as CMYK or a very long scan script. Pgm16 is written by
 * hand, without a library.
 */
#include "tests/engine/net/picture_fixtures.h"

#include <png.h>

#include <cstdio>  // FILE, which jpeglib.h uses without including it
#include <jpeglib.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace sc::test {
namespace {

// libpng calls this for each piece of output; the io pointer is the string that PngWriter
// registered.
void AppendPng(png_structp png, png_bytep data, size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// libpng requires that its error handler does not return, which throwing satisfies.
[[noreturn]] void OnPngError(png_structp, png_const_charp message) { throw std::runtime_error(message); }

// A writer whose errors are exceptions: the fixtures only ever write valid pictures.
struct PngWriter {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, nullptr);
  png_infop info = png_create_info_struct(png);
  std::string out;

  // libpng keeps the address of out, so a PngWriter has to stay where it was constructed.
  PngWriter() { png_set_write_fn(png, &out, AppendPng, nullptr); }
  ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

int Channels(int colourType) {
  switch (colourType) {
    case PNG_COLOR_TYPE_RGBA:
      return 4;
    case PNG_COLOR_TYPE_RGB:
      return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    // Grey and palette pictures both store one sample a pixel.
    default:
      return 1;
  }
}

// The samples of one pixel in the layout of `colourType`.
std::vector<int> Samples(int colourType, Rgba p) {
  switch (colourType) {
    case PNG_COLOR_TYPE_RGBA:
      return {p.r, p.g, p.b, p.a};
    case PNG_COLOR_TYPE_RGB:
      return {p.r, p.g, p.b};
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return {p.r, p.a};
    case PNG_COLOR_TYPE_PALETTE:
      // A palette pixel is an index chosen by alpha alone: 0 for the opaque entry, 1 for the
      // transparent one. Opaque colours other than that of pixel (0, 0) are therefore lost.
      return {p.a == 0 ? 1 : 0};
    default:
      return {p.r};
  }
}

}  // namespace

PixelFn Solid(Rgba colour) {
  return [colour](int, int) { return colour; };
}

std::string MakePng(const PngSpec& picture) {
  PngWriter w;
  png_set_IHDR(w.png, w.info, picture.width, picture.height, picture.bitDepth, picture.colourType,
               picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (picture.colourType == PNG_COLOR_TYPE_PALETTE) {
    // Entry 0: the first pixel's colour, opaque; entry 1: fully transparent.
    const Rgba first = picture.pixels(0, 0);
    png_color palette[2] = {{first.r, first.g, first.b}, {0, 0, 0}};
    png_byte alpha[2] = {255, 0};
    png_set_PLTE(w.png, w.info, palette, 2);
    png_set_tRNS(w.png, w.info, alpha, 2, nullptr);
  }
  png_write_info(w.png, w.info);
  // Nine one-bit samples are given as nine bytes and packed by libpng into two.
  if (picture.bitDepth < 8) png_set_packing(w.png);  // rows below hold one byte a sample
  const int bytesPerSample = picture.bitDepth == 16 ? 2 : 1;
  std::vector<png_byte> row(static_cast<size_t>(picture.width) * Channels(picture.colourType) * bytesPerSample);
  // Returns 7 for Adam7 and 1 otherwise. Every pass is given all the full rows, and libpng picks
  // out the pixels that belong to it.
  const int passes = png_set_interlace_handling(w.png);
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < picture.height; ++y) {
      size_t i = 0;
      for (int x = 0; x < picture.width; ++x) {
        for (int s : Samples(picture.colourType, picture.pixels(x, y))) {
          if (bytesPerSample == 2) {
            // Scales 0..255 exactly onto 0..65535 by repeating the byte: 200 * 257 = 51400 =
            // 0xC8C8. The high byte goes first, as PNG samples are big-endian.
            const int wide = s * 257;
            row[i++] = static_cast<png_byte>(wide >> 8);
            row[i++] = static_cast<png_byte>(wide & 0xff);
          } else {
            row[i++] = static_cast<png_byte>(s);
          }
        }
      }
      png_write_row(w.png, row.data());
    }
  }
  png_write_end(w.png, w.info);
  return w.out;
}

std::string PngHeaderOnly(int width, int height) {
  PngWriter w;
  png_set_IHDR(w.png, w.info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(w.png, w.info);
  // The explicit length of 8 is needed because the text begins with zero bytes, at which a plain C
  // string would end.
  return w.out + std::string("\0\0\0\0IDAT", 8);
}

std::string MakeJpeg(const JpegSpec& picture) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  // The error manager must be in place before jpeg_create_compress, which may already report
  // through it. The standard one prints a message and exits the process on a fatal error.
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the buffer, may replace it as it grows, and leaves it to the caller to free.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(picture.width);
  cinfo.image_height = static_cast<JDIMENSION>(picture.height);
  cinfo.input_components = picture.grey ? 1 : picture.cmyk ? 4 : 3;
  cinfo.in_color_space = picture.grey ? JCS_GRAYSCALE : picture.cmyk ? JCS_CMYK : JCS_RGB;
  // The defaults are derived from the input colour space, so that has to be set first, and any
  // change to quality or scans has to follow.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 95, TRUE);
  if (picture.progressive) jpeg_simple_progression(&cinfo);

  // Declared outside the block because cinfo.scan_info only points into it, and the scans are
  // still read while compressing.
  std::vector<jpeg_scan_info> scans;
  if (picture.manyScans) {
    // Grey only: the DC and each AC coefficient sent in five successive-approximation steps.
    constexpr int kBits = 4;
    // 64 coefficients in 5 steps each make 320 scans of a single coefficient.
    for (int ss = 0; ss < DCTSIZE2; ++ss) {
      for (int al = kBits; al >= 0; --al) {
        jpeg_scan_info scan{};
        scan.comps_in_scan = 1;
        scan.component_index[0] = 0;
        scan.Ss = ss;
        scan.Se = ss;
        // Ah is the bit position reached by the previous scan of this coefficient, or 0 for its
        // first. With al running 4, 3, 2, 1, 0, Ah is 0, 4, 3, 2, 1.
        scan.Ah = al == kBits ? 0 : al + 1;
        scan.Al = al;
        scans.push_back(scan);
      }
    }
    cinfo.scan_info = scans.data();
    cinfo.num_scans = static_cast<int>(scans.size());
  }

  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(picture.width) * cinfo.input_components);
  // jpeg_write_scanlines advances next_scanline, so the loop needs no counter of its own.
  while (cinfo.next_scanline < cinfo.image_height) {
    const int y = static_cast<int>(cinfo.next_scanline);
    for (int x = 0; x < picture.width; ++x) {
      const Rgba p = picture.pixels(x, y);
      JSAMPLE* s = &row[static_cast<size_t>(x) * cinfo.input_components];
      if (picture.grey) {
        s[0] = p.r;
      } else {
        s[0] = p.r;
        s[1] = p.g;
        s[2] = p.b;
        if (picture.cmyk) s[3] = 0;
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  // Finishing writes out what is still buffered and sets the final buffer and size, so the copy
  // below has to come after it.
  jpeg_finish_compress(&cinfo);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&cinfo);
  std::free(buffer);
  return out;
}

std::string Pgm16() {
  std::string pgm = "P5\n7 1\n65535\n";  // 7x1 grey, two bytes a sample
  // 7 samples of two bytes are 14, which with the 13 bytes of header make 27.
  pgm.append(14, '\x7f');
  return pgm;
}

}  // namespace sc::test
