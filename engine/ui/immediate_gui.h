#pragma once
// Immediate-mode drawing for a component's OnGUI (see engine/core/component.h): boxes, labels,
// buttons and sliders placed by rectangles in screen pixels from the TOP-LEFT corner (the way
// panel layouts are written; the rest of the engine measures from the bottom-left). Dear ImGui
// draws them (ImmediateGuiSystem); game code includes only this header.
//
// Call them only inside OnGUI; outside a GUI frame they draw nothing, Button returns false and
// HorizontalSlider returns the value it was given. Texts are drawn as they are, never parsed.
#include <string_view>

#include "engine/core/math.h"

namespace sc {

struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
};

namespace gui {

// Colour of the texts drawn after it in this frame (white at the start of each frame).
void SetColor(const Color& color);
// A panel with its title centred along the top.
void Box(const GuiRect& rect, std::string_view title);
// One line of text from the rectangle's top-left corner, cut at its edges.
void Label(const GuiRect& rect, std::string_view text);
// True in the frame the left button is released over the button it was pressed on.
bool Button(const GuiRect& rect, std::string_view text);
// The value after this frame's clicks and drags along the slider, within [min, max].
float HorizontalSlider(const GuiRect& rect, float value, float min, float max);

}  // namespace gui
}  // namespace sc
