#pragma once
// Decodes a remote picture into RGBA8. Only PNG and JPEG are accepted, told apart by their magic
// bytes; the width and height are read from the header and checked against maxSide before any
// pixel is decoded. libpng and libjpeg-turbo do the work (never stb_image, which is not written for
// hostile input). Nothing throws: every failure, a library error included, comes back as `error`
// with no image, and nothing allocated on the way is kept.
//
// PNG: bit depths 1 to 8 in every colour type (palette, grey and transparency are expanded to
// RGBA); 16-bit pictures are refused. JPEG: 8-bit grey, YCbCr or RGB, baseline or progressive;
// CMYK, a library warning (corrupt or truncated data) and more than kMaxJpegScans scans are refused.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/image.h"

namespace sc {

struct DecodedImage {
  ImagePtr image;     // null on failure
  std::string error;  // why it failed
};

enum class PictureFormat { Unknown, Png, Jpeg };

// The format named by the first bytes alone.
PictureFormat SniffPictureFormat(std::string_view bytes);

DecodedImage DecodeImageBounded(std::string_view bytes, int maxSide);

// Memory libjpeg may take for one picture beyond the decoded pixels (a progressive picture keeps
// all its coefficients); a picture needing more is refused.
inline constexpr size_t kMaxJpegWorkBytes = size_t{64} << 20;
// A progressive JPEG of many tiny scans costs time out of all proportion to its size.
inline constexpr int kMaxJpegScans = 256;
// The largest ancillary PNG chunk (text, colour profile) libpng will hold.
inline constexpr size_t kMaxPngChunkBytes = size_t{1} << 20;

}  // namespace sc
