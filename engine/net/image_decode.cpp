/*
 * Picks a decoder by the leading bytes of the data, so a declared content type or file name plays
 * no part. An unrecognised picture yields an error and no image.
 */
#include "engine/net/image_decode.h"

#include <cstring>

#include "engine/net/detail/jpeg_decode.h"
#include "engine/net/detail/png_decode.h"

namespace sc {

PictureFormat SniffPictureFormat(std::string_view bytes) {
  static constexpr char kPng[] = "\x89PNG\r\n\x1a\n";
  static constexpr char kJpeg[] = "\xff\xd8\xff";
  // The length test comes first so that memcmp stays inside short or empty input; the -1 drops the
  // literal's terminating zero.
  if (bytes.size() >= sizeof kPng - 1 && std::memcmp(bytes.data(), kPng, sizeof kPng - 1) == 0)
    return PictureFormat::Png;
  if (bytes.size() >= sizeof kJpeg - 1 && std::memcmp(bytes.data(), kJpeg, sizeof kJpeg - 1) == 0)
    return PictureFormat::Jpeg;
  return PictureFormat::Unknown;
}

DecodedImage DecodeImageBounded(std::string_view bytes, int maxSide) {
  switch (SniffPictureFormat(bytes)) {
    case PictureFormat::Png:
      return detail::DecodePng(bytes, maxSide);
    case PictureFormat::Jpeg:
      return detail::DecodeJpeg(bytes, maxSide);
    case PictureFormat::Unknown:
      break;
  }
  DecodedImage out;
  out.error = bytes.empty() ? "empty picture" : "not a PNG or JPEG picture";
  return out;
}

}  // namespace sc
