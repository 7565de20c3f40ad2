#pragma once
// The game's two faces, DejaVu Sans and DejaVu Sans Bold, shipped with the content in its fonts
// folder (the build copies them from Debian's fonts-dejavu-core) and loaded once per process
// through PlatformFiles::ReadFont.
#include <string>

namespace sc {

class Font;

class FontLibrary {
 public:
  static constexpr const char* kRegularFile = "DejaVuSans.ttf";
  static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

  // Null when the face cannot be read or used; the reason is logged once.
  static Font* Regular();
  static Font* Bold();
  static Font* Get(bool bold) { return bold ? Bold() : Regular(); }
  // True when both faces load; otherwise error says which file is missing and how to get it.
  static bool Available(std::string& error);
};

}  // namespace sc
