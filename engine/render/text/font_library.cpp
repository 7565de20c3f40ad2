#include "engine/render/text/font_library.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/text/font.h"

namespace sc {
namespace {

struct Slot {
  std::unique_ptr<Font> font;
  std::string error;
  bool tried = false;
};

Slot& SlotFor(bool bold) {
  static Slot regular, boldSlot;
  return bold ? boldSlot : regular;
}

Font* LoadSlot(bool bold) {
  Slot& slot = SlotFor(bold);
  if (!slot.tried) {
    slot.tried = true;
    const char* file = bold ? FontLibrary::kBoldFile : FontLibrary::kRegularFile;
    const std::string path = FontLibrary::Locate(file);
    if (path.empty()) {
      slot.error = std::string("font ") + file +
                   " not found (install the package fonts-dejavu-core or set SC_FONT_DIR)";
    } else {
      slot.font = Font::Load(path, slot.error);
    }
    if (!slot.font) Log::Error("text: {}", slot.error);
  }
  return slot.font.get();
}

}  // namespace

std::string FontLibrary::Locate(std::string_view fileName) {
  std::vector<std::filesystem::path> dirs;
  if (const char* env = std::getenv("SC_FONT_DIR"); env && *env) dirs.emplace_back(env);
  for (const char* d : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                        "/usr/share/fonts/TTF", "/usr/local/share/fonts", "/usr/share/fonts",
                        "/system/fonts"})
    dirs.emplace_back(d);
  std::error_code ec;
  for (const auto& dir : dirs) {
    auto candidate = dir / fileName;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
  }
  return {};
}

Font* FontLibrary::Regular() { return LoadSlot(false); }
Font* FontLibrary::Bold() { return LoadSlot(true); }

bool FontLibrary::Available(std::string& error) {
  for (bool bold : {false, true}) {
    if (!LoadSlot(bold)) {
      error = SlotFor(bold).error;
      return false;
    }
  }
  return true;
}

}  // namespace sc
