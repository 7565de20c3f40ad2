#pragma once
// A TrueType font (stb_truetype): metrics for layout and measurement, and a signed-distance
// glyph atlas that the renderer draws text from at any size, with outlines.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace sc {

// One glyph in the atlas. Offsets and advance are at the atlas's bake size, in pixels;
// yOffset is from the baseline down to the bitmap's top row (negative above the baseline).
struct AtlasGlyph {
  int x = 0, y = 0, width = 0, height = 0;  // bitmap rectangle in the atlas, rows from the top
  float xOffset = 0, yOffset = 0;
};

// A one-channel distance-field atlas: 0.5 (onEdge) is the outline of the glyph, values fall
// off by distanceRange per atlas pixel.
struct FontAtlas {
  static constexpr int kSize = 1024;
  static constexpr float kBakeSize = 40.0f;   // em size, pixels
  static constexpr int kPadding = 6;          // distance-field border around each glyph
  static constexpr uint8_t kOnEdge = 128;
  static constexpr float kPixelDistanceScale = 128.0f / kPadding;  // value units per pixel

  int width = kSize, height = kSize;
  std::vector<uint8_t> pixels = std::vector<uint8_t>(static_cast<size_t>(kSize) * kSize, 0);
  std::unordered_map<uint32_t, AtlasGlyph> glyphs;
  uint32_t version = 0;  // bumped when glyphs are added
  // Shelf packer state.
  int penX = 1, penY = 1, shelfHeight = 0;
};

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // A font from the bytes of a .ttf file; null, with error filled, when they are not a usable
  // font. `name` names it in errors.
  static std::unique_ptr<Font> FromBytes(std::string bytes, const std::string& name, std::string& error);

  const std::string& name() const { return name_; }
  // Metrics for an em size in pixels.
  float Ascent(float pixelSize) const { return ascent_ * Scale(pixelSize); }
  float Descent(float pixelSize) const { return descent_ * Scale(pixelSize); }  // negative
  float LineHeight(float pixelSize) const { return (ascent_ - descent_ + lineGap_) * Scale(pixelSize); }
  float Advance(uint32_t codepoint, float pixelSize) const;
  float Kerning(uint32_t left, uint32_t right, float pixelSize) const;
  bool HasGlyph(uint32_t codepoint) const;
  // The codepoint drawn for `codepoint`: itself, or '?' when the font lacks it.
  uint32_t Drawable(uint32_t codepoint) const { return HasGlyph(codepoint) ? codepoint : '?'; }

  // The distance-field glyph, baked into the atlas on first use; null for blank glyphs
  // (space) or when the atlas is full.
  const AtlasGlyph* Glyph(uint32_t codepoint);
  const FontAtlas& atlas() const { return atlas_; }
  // Bakes the printable ASCII and Latin-1 ranges up front.
  void BakeCommonGlyphs();

 private:
  Font();
  float Scale(float pixelSize) const { return pixelSize * emScale_; }
  int GlyphIndex(uint32_t codepoint) const;

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string name_;
  float emScale_ = 0;  // font units to pixels per pixel of em size
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
  mutable std::unordered_map<uint32_t, int> glyphIndex_;
  mutable std::unordered_map<uint32_t, float> advance_;  // font units
  std::unordered_map<uint32_t, bool> blank_;              // baked as empty
  FontAtlas atlas_;
};

}  // namespace sc
