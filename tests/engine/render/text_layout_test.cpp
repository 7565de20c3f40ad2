/*
 * Checks text measuring, wrapping, alignment, UTF-8 decoding and the glyph atlas with the real
 * faces from FontLibrary. Most expected values are worked out from the font's own metrics or from
 * a second measurement, so they don't pin exact pixel widths. The fixture fetches the regular face
 * before each test, and the atlas test asks for the bold one itself.
 */
#include <gtest/gtest.h>

#include "engine/render/text/font.h"
#include "engine/render/text/font_library.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/text/utf8.h"

namespace sc {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use font
  // when the library is unavailable.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(FontLibrary::Available(error)) << error;
    font = FontLibrary::Regular();
  }
  const Font* font = nullptr;
};

TEST_F(TextLayoutTest, MeasuresInProportionToTheSize) {
  const Vector2 small = MeasureText("Hunting season", 20.0f);
  const Vector2 large = MeasureText("Hunting season", 40.0f);
  // The ratio checks below would also pass if every width were zero. This floor rules that out: 14
  // characters at size 20 must take more than 100 pixels.
  EXPECT_GT(small.x, 20.0f * 5);
  EXPECT_NEAR(large.x, 2.0f * small.x, 0.5f);
  EXPECT_NEAR(large.y, 2.0f * small.y, 0.5f);
  EXPECT_NEAR(small.y, font->LineHeight(20.0f), 1e-3f);
  EXPECT_GT(MeasureText("Bold", 30.0f, true).x, MeasureText("Bold", 30.0f, false).x);
  // Height counts lines, not glyphs: two newlines make three lines.
  EXPECT_FLOAT_EQ(MeasureText("a\nb\nc", 20.0f).y, 3.0f * font->LineHeight(20.0f));
}

TEST_F(TextLayoutTest, WrapsWordsInsideTheRectAndBreaksLongWords) {
  const UiRect rect{0, 0, 200, 400};
  const TextLayout l = LayoutText(*font, "the quick brown fox jumps over the lazy dog", 24.0f, rect,
                                  TextAnchor::UpperLeft, true);
  ASSERT_GT(l.lines.size(), 2u);
  size_t glyphs = 0;
  for (const auto& line : l.lines) {
    EXPECT_LE(line.width, rect.width + 0.01f);
    glyphs += line.count;
    // Lines neither start nor end with the space they were broken at.
    EXPECT_NE(l.glyphs[line.first].codepoint, static_cast<uint32_t>(' '));
    EXPECT_NE(l.glyphs[line.first + line.count - 1].codepoint, static_cast<uint32_t>(' '));
  }
  // Each break swallows exactly one space and nothing else is lost. The text has 43 characters, so
  // four lines, for example, would hold 40 glyphs and have dropped 3 spaces.
  EXPECT_EQ(glyphs + l.lines.size() - 1, std::string("the quick brown fox jumps over the lazy dog").size());

  // There is no space to break at, so the word has to be split between letters to stay within 90
  // pixels.
  const TextLayout longWord = LayoutText(*font, "Brachiosaurus", 40.0f, UiRect{0, 0, 90, 400},
                                         TextAnchor::UpperLeft, true);
  EXPECT_GT(longWord.lines.size(), 2u);
  for (const auto& line : longWord.lines) EXPECT_LE(line.width, 90.01f);

  // With wrapping off the line may run past the rect, which is only 50 wide, but it must not be
  // split.
  const TextLayout noWrap = LayoutText(*font, "the quick brown fox", 24.0f, UiRect{0, 0, 50, 50},
                                       TextAnchor::UpperLeft, false);
  EXPECT_EQ(noWrap.lines.size(), 1u);
}

TEST_F(TextLayoutTest, AlignsLinesInTheRect) {
  const UiRect rect{100, 50, 400, 300};
  const float px = 30.0f;
  const float lineHeight = font->LineHeight(px);
  struct Case {
    TextAnchor anchor;
    float left;     // expected line x relative to (rect.x, line width)
    float blockTop; // expected top of the text block
  };
  const float w = MeasureText(*font, "Hello", px).x;
  // y grows upwards, so the rect's top is 50 + 300 = 350 and its right edge is 100 + 400 = 500.
  // Its middle is at y = 200, and a single line centred there has its top half a line height
  // higher.
  const Case cases[] = {
      {TextAnchor::UpperLeft, 100, 350},
      {TextAnchor::UpperCenter, 100 + (400 - w) / 2, 350},
      {TextAnchor::MiddleRight, 500 - w, 200 + lineHeight / 2},
      {TextAnchor::LowerCenter, 100 + (400 - w) / 2, 50 + lineHeight},
  };
  for (const Case& c : cases) {
    const TextLayout l = LayoutText(*font, "Hello", px, rect, c.anchor, true);
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_NEAR(l.lines[0].x, c.left, 1e-3f);
    // The baseline sits the ascent (plus half the line gap) below the block's top.
    const float lead = (lineHeight - (font->Ascent(px) - font->Descent(px))) / 2;
    EXPECT_NEAR(l.lines[0].baseline, c.blockTop - lead - font->Ascent(px), 1e-3f);
    EXPECT_NEAR(l.glyphs[0].x, l.lines[0].x, 1e-4f);
  }
}

TEST_F(TextLayoutTest, DecodesUtf8AndDrawsMissingGlyphsAsQuestionMarks) {
  // The bytes C3 A9 carry the bits of 0xE9, and E2 82 AC those of 0x20AC, so six bytes become
  // three codepoints.
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), (std::vector<uint32_t>{'a', 0xE9, 0x20AC}));
  // The literal is split in two because b is a hex digit and would otherwise be read as part of
  // the \xFF escape. The bad byte costs one replacement character and decoding carries on with the
  // next byte.
  EXPECT_EQ(DecodeUtf8("\xFF" "b"), (std::vector<uint32_t>{0xFFFD, 'b'}));
  // A sequence cut off at the end of the text gives one replacement character, not one for each
  // byte.
  EXPECT_EQ(DecodeUtf8("\xE2\x82"), (std::vector<uint32_t>{0xFFFD}));
  EXPECT_TRUE(font->HasGlyph(0xE9));
  EXPECT_EQ(font->Drawable(0x10FFFD), static_cast<uint32_t>('?'));
}

TEST_F(TextLayoutTest, AtlasHoldsDistanceFieldGlyphs) {
  Font* f = FontLibrary::Bold();
  const AtlasGlyph* g = f->Glyph('W');
  ASSERT_NE(g, nullptr);
  EXPECT_GT(g->width, 2 * FontAtlas::kPadding);
  // A space has nothing to draw, so Glyph returns null for it and callers must be ready for that.
  EXPECT_EQ(f->Glyph(' '), nullptr);
  // Inside the stroke the field is above the edge value; the padded border is outside.
  const FontAtlas& a = f->atlas();
  uint8_t highest = 0;
  // The glyph's box is a window into the shared atlas, so rows are a.width apart, not g->width.
  for (int y = 0; y < g->height; ++y)
    for (int x = 0; x < g->width; ++x)
      highest = std::max(highest, a.pixels[static_cast<size_t>((g->y + y) * a.width + g->x + x)]);
  EXPECT_GT(highest, FontAtlas::kOnEdge);
  EXPECT_LT(a.pixels[static_cast<size_t>(g->y * a.width + g->x)], FontAtlas::kOnEdge);
}

}  // namespace
}  // namespace sc
