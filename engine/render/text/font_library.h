#pragma once
// The game's two faces, DejaVu Sans and DejaVu Sans Bold (Debian package fonts-dejavu-core),
// found at run time and loaded once per process.
#include <string>
#include <string_view>

namespace sc {

class Font;

class FontLibrary {
 public:
  static constexpr const char* kRegularFile = "DejaVuSans.ttf";
  static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

  // Null when the face cannot be found or read; the reason is logged once.
  static Font* Regular();
  static Font* Bold();
  static Font* Get(bool bold) { return bold ? Bold() : Regular(); }
  // True when both faces load; otherwise error says which file is missing and how to get it.
  static bool Available(std::string& error);
  // Full path of a font file in the searched folders ($SC_FONT_DIR first), or empty.
  static std::string Locate(std::string_view fileName);
};

}  // namespace sc
