/*
 * Loads each face on its first request and keeps the result, good or bad, in a static slot for the
 * rest of the process. Callers get a borrowed pointer that the slot owns.
 */
#include "engine/render/text/font_library.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/platform_files.h"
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
    // Set before the read, so a failed face is neither read nor logged again.
    slot.tried = true;
    const char* file = bold ? FontLibrary::kBoldFile : FontLibrary::kRegularFile;
    FileRead read = PlatformFiles::ReadFont(file);
    if (!read.ok()) {
      slot.error = "font " + read.error + " (the build copies it from the package fonts-dejavu-core)";
    } else {
      // FromBytes fills slot.error itself, so both kinds of failure reach the one log line below.
      slot.font = Font::FromBytes(std::move(read.bytes), file, slot.error);
    }
    if (!slot.font) Log::Error("text: {}", slot.error);
  }
  return slot.font.get();
}

}  // namespace

Font* FontLibrary::Regular() { return LoadSlot(false); }
Font* FontLibrary::Bold() { return LoadSlot(true); }

bool FontLibrary::Available(std::string& error) {
  // Regular is tried first, so its error is the one reported when both fail.
  for (bool bold : {false, true}) {
    if (!LoadSlot(bold)) {
      error = SlotFor(bold).error;
      return false;
    }
  }
  return true;
}

}  // namespace sc
