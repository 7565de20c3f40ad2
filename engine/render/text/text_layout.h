#pragma once
// Places the glyphs of a label: lines broken at '\n' and, when wrapping, at spaces (a word
// wider than the rect breaks between letters), then aligned in the rect. Also measures text.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_draw_list.h"

namespace sc {

class Font;

struct TextLayout {
  struct Glyph {
    uint32_t codepoint;
    float x;         // pen position on the baseline, screen pixels
    float baseline;  // y of the baseline, screen pixels from the bottom
  };
  struct Line {
    size_t first = 0, count = 0;  // glyph range
    float x = 0, baseline = 0, width = 0;
  };
  std::vector<Glyph> glyphs;  // spaces included
  std::vector<Line> lines;
  float width = 0;   // widest line
  float height = 0;  // lines × line height
  float lineHeight = 0;
};

TextLayout LayoutText(const Font& font, std::string_view text, float pixelSize, const UiRect& rect,
                      TextAnchor alignment, bool wrap);

// Width of the widest line and height of all lines of `text` at `pixelSize`; wrapWidth > 0 wraps
// words at that width. Uses DejaVu Sans (Bold); without the font file it estimates from the size.
Vector2 MeasureText(std::string_view text, float pixelSize, bool bold = false, float wrapWidth = 0.0f);
Vector2 MeasureText(const Font& font, std::string_view text, float pixelSize, float wrapWidth = 0.0f);

}  // namespace sc
