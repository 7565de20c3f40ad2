#pragma once
// Walks the interface trees of the root canvases, back to front, and lists every graphic that
// can be seen or touched with its layout, canvas-group alpha and clip. Drawing goes through the
// list forwards, touches backwards.
//
// A subtree is skipped when its object is inactive or at zero scale; a graphic is listed only
// when enabled. Selectables refresh their tint (and sliders their fill and handle) as they are
// reached, before their children are laid out.
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace sc {

class Canvas;

struct UiGraphicEntry {
  Ref<Graphic> graphic;  // a handle: a callback may destroy it while the list is in use
  UiDrawContext context;
  bool catchesTouches = false;
};

// `canvases` in drawing order (root canvases only).
void WalkCanvases(const std::vector<Canvas*>& canvases, std::vector<UiGraphicEntry>& out);

}  // namespace sc
