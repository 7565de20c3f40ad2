/*
 * Turns UTF-8 text into positioned glyphs: it decodes, splits at newlines, breaks paragraphs
 * greedily into spans, then measures and places each span from the top down. Breaking, measuring
 * and placing add up the same kerning and advances, so a change to one must be made in all three.
 * MeasureText runs the same layout and keeps only the size.
 */
#include "engine/render/text/text_layout.h"

#include <algorithm>

#include "engine/render/text/font.h"
#include "engine/render/text/font_library.h"
#include "engine/render/text/utf8.h"

namespace sc {
namespace {

struct LineSpan {
  size_t start, end;  // codepoint range, trailing spaces removed
};

// Greedy line breaking of one paragraph (no '\n' inside).
void BreakParagraph(const Font& font, const std::vector<uint32_t>& cps, size_t begin, size_t end,
                    float pixelSize, float maxWidth, std::vector<LineSpan>& out) {
  // Each pass emits one line. An empty paragraph still emits an empty span, so blank lines take up
  // height.
  size_t start = begin;
  for (;;) {
    float x = 0;
    uint32_t prev = 0;
    // end stands for "no space seen", since no index in the range equals it.
    size_t lastSpace = end;
    size_t i = start;
    for (; i < end; ++i) {
      const uint32_t c = cps[i];
      const float step = (prev ? font.Kerning(prev, c, pixelSize) : 0.0f) + font.Advance(c, pixelSize);
      // i > start puts at least one codepoint on a line, so the loop advances however narrow the
      // width. Spaces never force a break, and the 0.01 absorbs rounding when text is wrapped at
      // its own measured width.
      if (maxWidth > 0 && i > start && c != ' ' && x + step > maxWidth + 0.01f) break;
      if (c == ' ') lastSpace = i;
      x += step;
      prev = c;
    }
    size_t lineEnd = i, next = i;
    // With room for four equal letters, "ab cd" stops at i = 4 with lastSpace = 2: the line is
    // "ab" and the next starts at 3. Without a usable space the word is split at i; a space at
    // start is not usable, as it would leave an empty line.
    if (i < end && lastSpace != end && lastSpace > start) {
      lineEnd = lastSpace;
      next = lastSpace + 1;
    }
    size_t trimmed = lineEnd;
    while (trimmed > start && cps[trimmed - 1] == ' ') --trimmed;
    out.push_back({start, trimmed});
    if (i >= end) return;
    while (next < end && cps[next] == ' ') ++next;
    // Only spaces were left, which must not produce an extra empty line.
    if (next >= end) return;
    start = next;
  }
}

std::vector<LineSpan> BreakLines(const Font& font, const std::vector<uint32_t>& cps, float pixelSize,
                                 float maxWidth) {
  std::vector<LineSpan> lines;
  size_t begin = 0;
  // Runs one past the last codepoint so that the end of the text closes the final paragraph: ""
  // gives one line and "a\n" gives two.
  for (size_t i = 0; i <= cps.size(); ++i) {
    if (i == cps.size() || cps[i] == '\n') {
      BreakParagraph(font, cps, begin, i, pixelSize, maxWidth, lines);
      begin = i + 1;
    }
  }
  return lines;
}

float SpanWidth(const Font& font, const std::vector<uint32_t>& cps, LineSpan s, float pixelSize) {
  float x = 0;
  // The first glyph gets no kerning, because its neighbour belongs to the line before.
  for (size_t i = s.start; i < s.end; ++i)
    x += (i > s.start ? font.Kerning(cps[i - 1], cps[i], pixelSize) : 0.0f) + font.Advance(cps[i], pixelSize);
  return x;
}

}  // namespace

TextLayout LayoutText(const Font& font, std::string_view text, float pixelSize, const UiRect& rect,
                      TextAnchor alignment, bool wrap) {
  TextLayout layout;
  const std::vector<uint32_t> cps = DecodeUtf8(text);
  // A width of 0 turns wrapping off in BreakParagraph.
  const std::vector<LineSpan> spans = BreakLines(font, cps, pixelSize, wrap ? rect.width : 0.0f);
  layout.lineHeight = font.LineHeight(pixelSize);
  layout.height = layout.lineHeight * static_cast<float>(spans.size());

  const int a = static_cast<int>(alignment);
  // Relies on TextAnchor counting row by row, three columns each: value 5 gives column 2, row 1,
  // the middle right.
  const int column = a % 3;  // 0 left, 1 centre, 2 right
  const int row = a / 3;     // 0 upper, 1 middle, 2 lower
  const float top = rect.y + rect.height;
  float blockTop = top;
  // For a rect from 0 to 100 and a block 40 high this gives 70, so the block covers 70 down to 30.
  if (row == 1) blockTop = rect.y + (rect.height + layout.height) * 0.5f;
  if (row == 2) blockTop = rect.y + layout.height;
  const float ascent = font.Ascent(pixelSize);
  // Half the line gap above the first line keeps the block centred on its ink.
  const float lead = (layout.lineHeight - (ascent - font.Descent(pixelSize))) * 0.5f;

  for (size_t l = 0; l < spans.size(); ++l) {
    const LineSpan s = spans[l];
    TextLayout::Line line;
    line.width = SpanWidth(font, cps, s, pixelSize);
    // y grows upwards, so each further line subtracts one more line height.
    line.baseline = blockTop - lead - ascent - layout.lineHeight * static_cast<float>(l);
    line.x = rect.x;
    if (column == 1) line.x = rect.x + (rect.width - line.width) * 0.5f;
    if (column == 2) line.x = rect.x + rect.width - line.width;
    line.first = layout.glyphs.size();
    float x = line.x;
    for (size_t i = s.start; i < s.end; ++i) {
      if (i > s.start) x += font.Kerning(cps[i - 1], cps[i], pixelSize);
      layout.glyphs.push_back({cps[i], x, line.baseline});
      x += font.Advance(cps[i], pixelSize);
    }
    line.count = layout.glyphs.size() - line.first;
    layout.width = std::max(layout.width, line.width);
    layout.lines.push_back(line);
  }
  return layout;
}

Vector2 MeasureText(const Font& font, std::string_view text, float pixelSize, float wrapWidth) {
  // The zero height shifts only the glyph positions, which are discarded here; width and height do
  // not depend on it.
  TextLayout l = LayoutText(font, text, pixelSize, UiRect{0, 0, wrapWidth, 0}, TextAnchor::UpperLeft,
                            wrapWidth > 0);
  return {l.width, l.height};
}

Vector2 MeasureText(std::string_view text, float pixelSize, bool bold, float wrapWidth) {
  if (const Font* font = FontLibrary::Get(bold)) return MeasureText(*font, text, pixelSize, wrapWidth);
  // No font file: a rough estimate keeps layouts usable; the missing file was logged.
  const std::vector<uint32_t> cps = DecodeUtf8(text);
  float lines = 1, longest = 0, run = 0;
  for (uint32_t c : cps) {
    if (c == '\n') {
      ++lines;
      run = 0;
      continue;
    }
    run += 0.55f * pixelSize;
    longest = std::max(longest, run);
  }
  // At 20 pixels "ab\nc" gives 22 by 46.8: two letters of 11, and two lines of 23.4.
  return {longest, lines * 1.17f * pixelSize};
}

}  // namespace sc
