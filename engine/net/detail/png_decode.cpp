#include "engine/net/detail/png_decode.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/net/detail/picture_header.h"

namespace sc::detail {
namespace {

// libpng reports errors by longjmp to the frame that called setjmp. Everything its callbacks and
// the jumping frames (ReadHeader, ReadPixels) touch lives in this plain record owned by
// DecodePng, and no frame between a setjmp and libpng holds an object with a destructor, so a
// jump skips nothing; the record's destructor frees libpng's state on every path.
struct PngJob {
  const unsigned char* data = nullptr;
  size_t size = 0;
  size_t offset = 0;
  png_structp png = nullptr;
  png_infop info = nullptr;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int bitDepth = 0;
  char error[160] = {};

  ~PngJob() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

void OnError(png_structp png, png_const_charp message) {
  auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
  std::snprintf(job->error, sizeof job->error, "%s", message ? message : "unknown error");
  png_longjmp(png, 1);
}

// Warnings concern ancillary data the decoder skips; the pixels are still sound.
void OnWarning(png_structp, png_const_charp) {}

void OnRead(png_structp png, png_bytep out, size_t length) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  if (length > job->size - job->offset) png_error(png, "truncated picture");
  std::memcpy(out, job->data + job->offset, length);
  job->offset += length;
}

// Reads the chunks up to the pixels; false with job.error set.
bool ReadHeader(PngJob& job) {
  if (setjmp(png_jmpbuf(job.png))) return false;
  png_read_info(job.png, job.info);
  job.width = png_get_image_width(job.png, job.info);
  job.height = png_get_image_height(job.png, job.info);
  job.bitDepth = png_get_bit_depth(job.png, job.info);
  return true;
}

// Decodes every row as RGBA8 into rows[0..height), then reads to the end of the file.
bool ReadPixels(PngJob& job, png_bytep* rows) {
  if (setjmp(png_jmpbuf(job.png))) return false;
  png_set_expand(job.png);  // palette to RGB, grey below 8 bits to 8, transparency to alpha
  png_set_gray_to_rgb(job.png);
  png_set_add_alpha(job.png, 0xff, PNG_FILLER_AFTER);  // opaque where there is no alpha
  png_set_interlace_handling(job.png);
  png_read_update_info(job.png, job.info);
  if (png_get_rowbytes(job.png, job.info) != static_cast<size_t>(job.width) * 4)
    png_error(job.png, "unexpected row layout");
  png_read_image(job.png, rows);
  png_read_end(job.png, nullptr);
  return true;
}

DecodedImage Failed(std::string why) {
  DecodedImage out;
  out.error = std::move(why);
  return out;
}

}  // namespace

DecodedImage DecodePng(std::string_view bytes, int maxSide) {
  PngJob job;
  job.data = reinterpret_cast<const unsigned char*>(bytes.data());
  job.size = bytes.size();
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, OnError, OnWarning);
  if (job.png) job.info = png_create_info_struct(job.png);
  if (!job.png || !job.info) return Failed("PNG: out of memory");
  png_set_read_fn(job.png, &job, OnRead);
  png_set_chunk_malloc_max(job.png, kMaxPngChunkBytes);

  if (!ReadHeader(job)) return Failed(std::string("PNG: ") + job.error);
  if (std::string why = CheckPictureSides(job.width, job.height, maxSide); !why.empty()) return Failed(why);
  if (job.bitDepth > 8) return Failed("PNG: 16-bit pictures are not accepted");

  auto image = std::make_shared<Image>(static_cast<int>(job.width), static_cast<int>(job.height));
  std::vector<png_bytep> rows(job.height);
  for (png_uint_32 y = 0; y < job.height; ++y) rows[y] = image->pixel(0, static_cast<int>(y));
  if (!ReadPixels(job, rows.data())) return Failed(std::string("PNG: ") + job.error);

  image->version = 1;
  DecodedImage out;
  out.image = std::move(image);
  return out;
}

}  // namespace sc::detail
