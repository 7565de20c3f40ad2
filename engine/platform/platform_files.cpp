// The checks every platform shares; the reads themselves are the platform file's.
#include "engine/platform/platform_files.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/detail/platform_files_port.h"

namespace sc {

// Walks the path one name at a time and refuses it at the first bad name, without touching the
// disk.
bool PlatformFiles::IsContentPath(std::string_view relativePath) {
  if (relativePath.empty() || relativePath.front() == '/') return false;
  size_t start = 0;
  // The <= lets a trailing slash produce one last empty name: after "data" in "data/", start is 5,
  // equal to the size, and the empty part is refused.
  while (start <= relativePath.size()) {
    // The min turns "no more slashes" into the end of the path, so the last name needs no special
    // case.
    const size_t slash = std::min(relativePath.find('/', start), relativePath.size());
    const std::string_view part = relativePath.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (unsigned char c : part) {
      if (c < 0x20 || c >= 0x7f || c == '\\' || c == ':') return false;
    }
    start = slash + 1;
  }
  return true;
}

FileRead PlatformFiles::ReadContentFile(std::string_view relativePath, size_t maxBytes) {
  if (!IsContentPath(relativePath)) {
    FileRead refused;
    refused.error = "'" + PrintableForLog(relativePath) + "' is not a content path (a relative path of plain names)";
    return refused;
  }
  // The platform's read receives only paths that passed the check above.
  return detail::ReadCheckedContentFile(relativePath, maxBytes);
}

FileRead PlatformFiles::ReadFont(std::string_view fileName) {
  // ReadContentFile would accept a subfolder, so slashes must be refused here. Its own check
  // handles the rest: an empty name becomes "fonts/" and is refused.
  if (fileName.find('/') != std::string_view::npos) {
    FileRead refused;
    refused.error = "'" + PrintableForLog(fileName) + "' is not a font file name";
    return refused;
  }
  return ReadContentFile(std::string(kFontFolder) + "/" + std::string(fileName), kMaxFontFileBytes);
}

namespace detail {

// Does not check the path itself; callers pass a file they have already resolved, and name serves
// only for error messages.
FileRead ReadWholeFile(const std::filesystem::path& file, std::string_view name, size_t maxBytes) {
  FileRead read;
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  // Must come before the size comparison, because file_size returns the largest uintmax_t on
  // failure and would be reported as too large.
  if (ec || !in) {
    read.error = std::string(name) + ": cannot be read";
    return read;
  }
  // Checked before the resize, so an oversized file never causes a large allocation.
  if (size > maxBytes) {
    read.error = std::string(name) + ": larger than " + std::to_string(maxBytes) + " bytes";
    return read;
  }
  read.bytes.resize(static_cast<size_t>(size));
  in.read(read.bytes.data(), static_cast<std::streamsize>(read.bytes.size()));
  // A file that shrank after it was measured gives a short read. The bytes are cleared so that a
  // failed read never returns partial content.
  if (static_cast<uintmax_t>(in.gcount()) != size) {
    read.bytes.clear();
    read.error = std::string(name) + ": cannot be read";
  }
  return read;
}

}  // namespace detail

}  // namespace sc
