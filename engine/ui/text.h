#pragma once
// A text label drawn in its rect. fontSize is in canvas units; the renderer gets it in pixels.
// Labels are drawn axis aligned: a rotated label is drawn in its rotated rect's screen bounds.
// Labels do not catch touches unless raycastTarget is set (a label on a button passes the touch
// to the button's image; a text-only button sets it).
#include <string>

#include "engine/ui/graphic.h"

namespace sc {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  explicit Text(std::string s) : Text() { text = std::move(s); }

  std::string text;
  float fontSize = 30.0f;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  bool outline = true;
  Color outlineColor{0.0f, 0.0f, 0.0f, 0.8f};
  bool bold = false;

  void Emit(const UiDrawContext& ctx, UiDrawList& out) const override;
};

}  // namespace sc
