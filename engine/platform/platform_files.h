#pragma once
// The game's files, in one place per platform: content files read whole by their path relative
// to the content folder ("data/guns.json", "fonts/DejaVuSans.ttf"), and the writable data folder
// where the profile lives.
//
// Reads never throw and never open anything outside the content: a content path is printable
// ASCII names joined by '/'; one that is empty or absolute, or holds "..", ".", empty names, '\'
// or ':' is refused before any file is touched. Every read is bounded; a failed read returns no
// bytes and an error naming the path and the reason.
//
// Each platform has one file defining DataDir and the read declared in
// detail/platform_files_port.h: platform_files_desktop.cpp here, a browser or phone build's
// beside it.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace sc {

// The bytes of one file, or why there are none.
struct FileRead {
  std::string bytes;
  std::string error;  // empty when the read succeeded
  bool ok() const { return error.empty(); }
};

class PlatformFiles {
 public:
  static constexpr size_t kMaxContentFileBytes = 4 * 1024 * 1024;
  static constexpr size_t kMaxFontFileBytes = 8 * 1024 * 1024;
  // Folder of the content holding the fonts.
  static constexpr std::string_view kFontFolder = "fonts";

  // True for a path the reads accept (see above).
  static bool IsContentPath(std::string_view relativePath);

  // The whole file at relativePath in the content; an error when the path is refused, the file
  // is missing or unreadable, or it holds more than maxBytes.
  static FileRead ReadContentFile(std::string_view relativePath, size_t maxBytes = kMaxContentFileBytes);

  // A font file shipped with the content, by its file name alone ("DejaVuSans.ttf").
  static FileRead ReadFont(std::string_view fileName);

  // The writable data folder, created with its parents when missing. Desktop:
  // $XDG_DATA_HOME/scopeclaw when XDG_DATA_HOME is absolute, else $HOME/.local/share/scopeclaw.
  // When it cannot be created an error is logged and the path is still returned, so a writer
  // there fails with its own message.
  static std::filesystem::path DataDir();

  // Makes the data folder's latest writes last where the platform keeps files elsewhere: the
  // browser copies the folder to IndexedDB (in the background, never blocking). Desktop files
  // are on disk already: nothing to do.
  static void PersistDataDir();
};

}  // namespace sc
