/*
 * Loads a font through stb_truetype, answers metric queries and bakes glyphs as distance fields
 * into a shelf-packed atlas. Metrics are held in font units and scaled on each call, so one cached
 * value serves every pixel size. Advances, kerning and glyphs all go through Drawable, so
 * measuring and drawing agree on the substitute for a missing character.
 */
#include "engine/render/text/font.h"

#include <stb_truetype.h>

#include <algorithm>

namespace sc {

// info keeps pointing into the bytes of data, so data must stay unchanged for as long as info is
// used.
struct Font::Impl {
  std::string data;
  stbtt_fontinfo info{};
};

Font::Font() : impl_(std::make_unique<Impl>()) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::FromBytes(std::string bytes, const std::string& name, std::string& error) {
  std::unique_ptr<Font> font(new Font());
  font->name_ = name;
  font->impl_->data = std::move(bytes);
  // Taken only after the move: a short string's bytes can change address when it is moved.
  const auto* data = reinterpret_cast<const unsigned char*>(font->impl_->data.data());
  constexpr size_t kOffsetTableBytes = 12;  // the least a font file starts with
  // The offset lookup reads the header bytes, so the length is checked first; -1 joins the common
  // error path.
  const int offset =
      font->impl_->data.size() < kOffsetTableBytes ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
  if (offset < 0 || !stbtt_InitFont(&font->impl_->info, data, offset)) {
    error = "not a usable TrueType font: " + name;
    return nullptr;
  }
  // The scale for a one-pixel em. With 2048 units per em, an advance of 1024 units at 40 pixels
  // comes to 20 pixels.
  font->emScale_ = stbtt_ScaleForMappingEmToPixels(&font->impl_->info, 1.0f);
  stbtt_GetFontVMetrics(&font->impl_->info, &font->ascent_, &font->descent_, &font->lineGap_);
  return font;
}

int Font::GlyphIndex(uint32_t codepoint) const {
  auto it = glyphIndex_.find(codepoint);
  if (it != glyphIndex_.end()) return it->second;
  const int index = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint));
  // Index 0, meaning no glyph, is cached too, so a missing character is searched for once.
  glyphIndex_.emplace(codepoint, index);
  return index;
}

// Space counts as present even without a glyph, otherwise Drawable would turn it into '?'.
bool Font::HasGlyph(uint32_t codepoint) const { return codepoint == ' ' || GlyphIndex(codepoint) != 0; }

float Font::Advance(uint32_t codepoint, float pixelSize) const {
  auto it = advance_.find(codepoint);
  if (it == advance_.end()) {
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, GlyphIndex(Drawable(codepoint)), &adv, &lsb);
    it = advance_.emplace(codepoint, static_cast<float>(adv)).first;
  }
  return it->second * Scale(pixelSize);
}

float Font::Kerning(uint32_t left, uint32_t right, float pixelSize) const {
  const int k = stbtt_GetGlyphKernAdvance(&impl_->info, GlyphIndex(Drawable(left)),
                                          GlyphIndex(Drawable(right)));
  return static_cast<float>(k) * Scale(pixelSize);
}

const AtlasGlyph* Font::Glyph(uint32_t codepoint) {
  // From here the key is the drawn codepoint, so all missing characters share the one '?' entry.
  codepoint = Drawable(codepoint);
  if (auto it = atlas_.glyphs.find(codepoint); it != atlas_.glyphs.end()) return &it->second;
  if (blank_.count(codepoint)) return nullptr;

  int w = 0, h = 0, xoff = 0, yoff = 0;
  unsigned char* sdf = stbtt_GetGlyphSDF(&impl_->info, Scale(FontAtlas::kBakeSize), GlyphIndex(codepoint),
                                         FontAtlas::kPadding, FontAtlas::kOnEdge,
                                         FontAtlas::kPixelDistanceScale, &w, &h, &xoff, &yoff);
  if (!sdf || w <= 0 || h <= 0) {
    if (sdf) stbtt_FreeSDF(sdf, nullptr);
    blank_[codepoint] = true;
    return nullptr;
  }
  // Shelf packing, one pixel apart.
  if (atlas_.penX + w + 1 > atlas_.width) {
    // Opens a shelf below the tallest glyph of the last one. In a 1024 wide atlas, penX 1000 and w
    // 30 need 1031, so the glyph moves to x = 1.
    atlas_.penX = 1;
    atlas_.penY += atlas_.shelfHeight + 1;
    atlas_.shelfHeight = 0;
  }
  if (atlas_.penY + h + 1 > atlas_.height) {
    stbtt_FreeSDF(sdf, nullptr);
    return nullptr;  // full: the caller skips the glyph
  }
  AtlasGlyph g;
  g.x = atlas_.penX;
  g.y = atlas_.penY;
  g.width = w;
  g.height = h;
  g.xOffset = static_cast<float>(xoff);
  g.yOffset = static_cast<float>(yoff);
  for (int row = 0; row < h; ++row)
    std::copy_n(sdf + static_cast<size_t>(row) * w, w,
                atlas_.pixels.begin() + static_cast<ptrdiff_t>((g.y + row) * atlas_.width + g.x));
  stbtt_FreeSDF(sdf, nullptr);
  atlas_.penX += w + 1;
  atlas_.shelfHeight = std::max(atlas_.shelfHeight, h);
  // UiAtlas::SyncGlyphs compares this number to decide whether to copy the atlas again, so any
  // change to pixels must raise it.
  ++atlas_.version;
  // unordered_map keeps element addresses when it rehashes, so pointers handed out earlier survive
  // later additions.
  return &atlas_.glyphs.emplace(codepoint, g).first->second;
}

void Font::BakeCommonGlyphs() {
  for (uint32_t c = 33; c < 127; ++c) Glyph(c);
  for (uint32_t c = 161; c < 256; ++c) Glyph(c);
  for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu})
    Glyph(c);
}

}  // namespace sc
