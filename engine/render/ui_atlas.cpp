/*
 * Packs pictures into shelves below two fixed glyph areas and queues the pixels to copy, which
 * TakeUploads hands over. Uploads must be applied in order, since a later one may cover the same
 * pixels as an earlier one. Regions from Place can be reassigned once Collect restarts the
 * shelves, so callers should ask again each frame rather than keep them.
 */
#include "engine/render/ui_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/render/text/font.h"

namespace sc {

UiAtlas::UiAtlas() { ResetShelves(); }

void UiAtlas::ResetShelves() {
  // The glyph areas lie above the shelves and are not touched, so their placed flags and versions
  // stay valid.
  entries_.clear();
  // The white block opens the first shelf.
  penX_ = kWhiteSide;
  penY_ = kGlyphAreaSize;
  shelfHeight_ = kWhiteSide;
  overflowed_ = wasted_ = false;
  uploads_.push_back({{0, kGlyphAreaSize, kWhiteSide, kWhiteSide},
                      std::vector<uint8_t>(static_cast<size_t>(kWhiteSide) * kWhiteSide * 4, 255)});
}

std::optional<UiAtlas::Region> UiAtlas::Allocate(int width, int height) {
  // With penX_ at 1900, a width of 202 would reach 2102, past 2048, so a new shelf starts below
  // the tallest item of this one.
  if (penX_ + width > kSize) {
    penX_ = 0;
    penY_ += shelfHeight_;
    shelfHeight_ = 0;
  }
  if (width > kSize || penY_ + height > kSize) return std::nullopt;
  Region r{penX_, penY_, width, height};
  penX_ += width;
  shelfHeight_ = std::max(shelfHeight_, height);
  return r;
}

void UiAtlas::QueuePicture(const Image& image, const Region& r) {
  // The picture with a one-pixel border repeating its edge pixels.
  const int w = r.width + 2, h = r.height + 2;
  Upload u{{r.x - 1, r.y - 1, w, h}, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y) {
    // Shifting by one and clamping repeats the edges: rows 0 and 1 both read source row 0, and the
    // last two both read the last source row.
    const int sy = std::clamp(y - 1, 0, image.height - 1);
    for (int x = 0; x < w; ++x) {
      const int sx = std::clamp(x - 1, 0, image.width - 1);
      std::copy_n(image.pixel(sx, sy), 4, &u.rgba[(static_cast<size_t>(y) * w + x) * 4]);
    }
  }
  uploads_.push_back(std::move(u));
}

std::optional<UiAtlas::Region> UiAtlas::Place(const ImagePtr& image) {
  if (!image || image->empty() || image->rgba.size() < static_cast<size_t>(image->width) * image->height * 4 ||
      image->width > kMaxPictureSide || image->height > kMaxPictureSide)
    return std::nullopt;
  auto it = entries_.find(image.get());
  if (it != entries_.end()) {
    Entry& e = it->second;
    // The key is a bare address that a later image can reuse, so the weak pointer confirms that
    // the entry still means this image.
    const bool same = !e.source.expired() && e.source.lock() == image;
    if (same && e.version == image->version && e.width == image->width && e.height == image->height)
      return e.region;
    // New pixels of the same size overwrite the old ones in place, so the region stays the same.
    if (same && e.width == image->width && e.height == image->height) {
      e.version = image->version;
      QueuePicture(*image, e.region);
      return e.region;
    }
    // A new picture at a freed address, or the old one resized: its old room is lost.
    entries_.erase(it);
    wasted_ = true;
  }
  const std::optional<Region> room = Allocate(image->width + 2, image->height + 2);
  if (!room) {
    overflowed_ = true;
    return std::nullopt;
  }
  Entry e;
  e.source = image;
  e.version = image->version;
  e.width = image->width;
  e.height = image->height;
  // The region leaves out the border: a 32 by 16 picture given room at (4, 1024) takes 34 by 18
  // there and reports (5, 1025, 32, 16).
  e.region = {room->x + 1, room->y + 1, image->width, image->height};
  QueuePicture(*image, e.region);
  return entries_.emplace(image.get(), e).first->second.region;
}

std::optional<UiAtlas::Region> UiAtlas::GlyphArea(int face, const FontAtlas& glyphs) {
  if (glyphs.width > kGlyphAreaSize || glyphs.height > kGlyphAreaSize ||
      glyphs.pixels.size() < static_cast<size_t>(glyphs.width) * glyphs.height)
    return std::nullopt;
  return Region{face == 0 ? 0 : kGlyphAreaSize, 0, glyphs.width, glyphs.height};
}

void UiAtlas::SyncGlyphs(int face, const FontAtlas& glyphs) {
  const int i = face == 0 ? 0 : 1;
  const std::optional<Region> r = GlyphArea(face, glyphs);
  // The placed flag is needed because a fresh atlas has version 0, the same as the initial
  // glyphVersions_, and would otherwise look already copied.
  if (!r || (glyphsPlaced_[i] && glyphVersions_[i] == glyphs.version)) return;
  Upload u{*r, std::vector<uint8_t>(static_cast<size_t>(r->width) * r->height * 4)};
  for (size_t p = 0; p < u.rgba.size() / 4; ++p) std::fill_n(&u.rgba[p * 4], 4, glyphs.pixels[p]);
  uploads_.push_back(std::move(u));
  glyphsPlaced_[i] = true;
  glyphVersions_[i] = glyphs.version;
}

std::vector<UiAtlas::Upload> UiAtlas::TakeUploads() { return std::exchange(uploads_, {}); }

void UiAtlas::Collect() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      it = entries_.erase(it);
      wasted_ = true;
    } else {
      ++it;
    }
  }
  // Both flags are needed: with nothing wasted, a restart would gain no room, and with no overflow
  // it would recopy pictures needlessly. wasted_ lasts until a restart, while overflowed_ covers
  // only the time since the last call.
  if (overflowed_ && wasted_) ResetShelves();
  overflowed_ = false;
}

}  // namespace sc
