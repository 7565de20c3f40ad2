#pragma once
// One RGBA page holding the interface's pictures and both faces' glyph atlases, so that a frame of
// sprites and text draws from a single texture and batches into few draws. No GL: it packs,
// and lists the pixels the renderer must copy into its texture.
//
// Layout: the regular face's distance field fills the top-left quarter, the bold face's the
// top-right (each glyph value in all four channels); below them a white block for plain-colour
// quads and the pictures, packed in shelves, each with a one-pixel border repeating its edge so
// that filtering at its edges reads what a texture of its own would (clamped to the edge).
// Pictures larger than kMaxPictureSide, and any that no longer fit, are not placed: the renderer
// draws them from their own texture.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/image.h"
#include "engine/core/math.h"

namespace sc {

struct FontAtlas;

class UiAtlas {
 public:
  static constexpr int kSize = 2048;
  static constexpr int kGlyphAreaSize = 1024;
  static constexpr int kMaxPictureSide = 512;

  // A rectangle of the page in pixels, rows from the top.
  struct Region {
    int x = 0, y = 0, width = 0, height = 0;
  };
  // Pixels to copy into the page's texture: RGBA rows from the top.
  struct Upload {
    Region region;
    std::vector<uint8_t> rgba;
  };

  UiAtlas();

  // Where the picture's pixels are on the page, placing it on first sight and again when its
  // pixels change (queuing the copy); nullopt when it is empty, too large or does not fit.
  std::optional<Region> Place(const ImagePtr& image);
  // Where face 0 (regular) or 1 (bold) keeps its glyphs; nullopt when the face's atlas is
  // larger than its area (the renderer then draws that face from its own texture).
  static std::optional<Region> GlyphArea(int face, const FontAtlas& glyphs);
  // Queues the face's glyphs when they changed since they were last queued.
  void SyncGlyphs(int face, const FontAtlas& glyphs);
  // Page coordinates (0..1, v = 0 at the top row) of a point given in a region's own 0..1.
  static Vector2 PageUv(const Region& r, Vector2 uv) {
    return {(static_cast<float>(r.x) + uv.x * static_cast<float>(r.width)) / kSize,
            (static_cast<float>(r.y) + uv.y * static_cast<float>(r.height)) / kSize};
  }
  // The centre of the white block: plain-colour quads sample it.
  static Vector2 WhiteUv() { return {kWhiteSide * 0.5f / kSize, (kGlyphAreaSize + kWhiteSide * 0.5f) / kSize}; }

  // The copies queued since the last call (the first holds the white block).
  std::vector<Upload> TakeUploads();
  // After a frame: forgets pictures that are gone; when a picture did not fit and others have
  // gone or changed size since they were placed, starts the picture shelves over (every live
  // picture is placed and copied again on its next use).
  void Collect();

  size_t pictureCount() const { return entries_.size(); }

 private:
  static constexpr int kWhiteSide = 4;
  struct Entry {
    std::weak_ptr<Image> source;
    uint32_t version = 0;
    int width = 0, height = 0;
    Region region;
  };
  std::optional<Region> Allocate(int width, int height);
  void QueuePicture(const Image& image, const Region& r);
  void ResetShelves();

  std::unordered_map<const Image*, Entry> entries_;
  std::vector<Upload> uploads_;
  uint32_t glyphVersions_[2] = {0, 0};
  bool glyphsPlaced_[2] = {false, false};
  int penX_ = 0, penY_ = 0, shelfHeight_ = 0;
  bool overflowed_ = false;  // a picture did not fit since the last Collect
  bool wasted_ = false;      // some placed region no longer holds a live picture
};

}  // namespace sc
