#include "engine/net/detail/jpeg_decode.h"

#include <cstdio>  // FILE, which jpeglib.h uses without including it
#include <jpeglib.h>

#include <csetjmp>
#include <memory>

#include "engine/net/detail/picture_header.h"

namespace sc::detail {
namespace {

// libjpeg's error_exit must not return; ours longjmps to the frame that called setjmp. As with
// PNG, everything the callbacks and the jumping frames (ReadHeader, ReadPixels) touch lives in
// this plain record owned by DecodeJpeg, no frame between a setjmp and libjpeg holds an object
// with a destructor, and the record's destructor frees libjpeg's state on every path.
struct JpegJob {
  jpeg_decompress_struct cinfo{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf jump{};
  bool created = false;
  char error[JMSG_LENGTH_MAX] = {};

  ~JpegJob() {
    if (created) jpeg_destroy_decompress(&cinfo);
  }
};

JpegJob& JobOf(j_common_ptr cinfo) { return *static_cast<JpegJob*>(cinfo->client_data); }

[[noreturn]] void Fail(JpegJob& job, const char* why) {
  std::snprintf(job.error, sizeof job.error, "%s", why);
  std::longjmp(job.jump, 1);
}

[[noreturn]] void OnErrorExit(j_common_ptr cinfo) {
  JpegJob& job = JobOf(cinfo);
  cinfo->err->format_message(cinfo, job.error);
  std::longjmp(job.jump, 1);
}

// Level -1 is a warning: corrupt data or a premature end, which libjpeg would paper over with
// grey rows. A remote picture with either is refused. Trace levels (0 and up) are dropped.
void OnMessage(j_common_ptr cinfo, int level) {
  if (level < 0) OnErrorExit(cinfo);
}

void OnProgress(j_common_ptr cinfo) {
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (d->input_scan_number > kMaxJpegScans) Fail(JobOf(cinfo), "too many scans");
}

// Sets up libjpeg on the bytes and reads the header; false with job.error set.
bool ReadHeader(JpegJob& job, const unsigned char* data, unsigned long size) {
  if (setjmp(job.jump)) return false;
  jpeg_create_decompress(&job.cinfo);  // keeps err and client_data
  job.created = true;
  job.cinfo.mem->max_memory_to_use = static_cast<long>(kMaxJpegWorkBytes);
  job.progress.progress_monitor = OnProgress;
  job.cinfo.progress = &job.progress;
  jpeg_mem_src(&job.cinfo, data, size);
  jpeg_read_header(&job.cinfo, TRUE);
  return true;
}

// Decodes every scanline as RGBA8 into `pixels` (width * height * 4 bytes), then reads to the end.
bool ReadPixels(JpegJob& job, unsigned char* pixels, size_t rowBytes) {
  if (setjmp(job.jump)) return false;
  job.cinfo.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&job.cinfo);
  if (job.cinfo.output_components != 4 || job.cinfo.output_width * size_t{4} != rowBytes)
    Fail(job, "unexpected output layout");
  while (job.cinfo.output_scanline < job.cinfo.output_height) {
    JSAMPROW row = pixels + job.cinfo.output_scanline * rowBytes;
    if (jpeg_read_scanlines(&job.cinfo, &row, 1) != 1) Fail(job, "no scanline");
  }
  jpeg_finish_decompress(&job.cinfo);
  return true;
}

DecodedImage Failed(std::string why) {
  DecodedImage out;
  out.error = std::move(why);
  return out;
}

}  // namespace

DecodedImage DecodeJpeg(std::string_view bytes, int maxSide) {
  auto job = std::make_unique<JpegJob>();  // the jump buffer and libjpeg's records are large
  job->cinfo.err = jpeg_std_error(&job->errors);
  job->errors.error_exit = OnErrorExit;
  job->errors.emit_message = OnMessage;
  job->cinfo.client_data = job.get();

  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (!ReadHeader(*job, data, static_cast<unsigned long>(bytes.size())))
    return Failed(std::string("JPEG: ") + job->error);
  const jpeg_decompress_struct& info = job->cinfo;
  if (std::string why = CheckPictureSides(info.image_width, info.image_height, maxSide); !why.empty())
    return Failed(why);
  if (info.data_precision != 8) return Failed("JPEG: only 8-bit pictures are accepted");
  const J_COLOR_SPACE space = info.jpeg_color_space;
  if (space != JCS_GRAYSCALE && space != JCS_YCbCr && space != JCS_RGB)
    return Failed("JPEG: only grey, YCbCr and RGB pictures are accepted");

  auto image = std::make_shared<Image>(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
  if (!ReadPixels(*job, image->rgba.data(), static_cast<size_t>(image->width) * 4))
    return Failed(std::string("JPEG: ") + job->error);

  image->version = 1;
  DecodedImage out;
  out.image = std::move(image);
  return out;
}

}  // namespace sc::detail
