/*
 * Exercises UiAtlas, a single page that holds a white block, an area for each face's glyphs and
 * the pictures placed below them. Place and SyncGlyphs queue pixel copies, and TakeUploads hands
 * the queue over and leaves it empty, so the tests drain it before they count new copies. A
 * version number on each picture and glyph atlas decides whether it is copied again. Collect makes
 * room again, but only once the page has filled up and some of its pictures are gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/text/font.h"
#include "engine/render/ui_atlas.h"

namespace sc {
namespace {

using Region = UiAtlas::Region;

// A picture whose every pixel is distinct: red = x, green = y.
ImagePtr Picture(int w, int h) {
  auto img = std::make_shared<Image>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = img->pixel(x, y);
      // Coordinates are stored in one byte, so comparing pixels this way needs sides of at most
      // 256. The pixel checks use a 5 × 3 picture.
      p[0] = static_cast<uint8_t>(x);
      p[1] = static_cast<uint8_t>(y);
      p[2] = 7;
      p[3] = 255;
    }
  return img;
}

// Upload rows are packed without gaps at four bytes a pixel. x and y count from the upload's own
// corner, which for a picture is the repeated border, so the picture's pixel (0, 0) is at (1, 1).
const uint8_t* At(const UiAtlas::Upload& u, int x, int y) { return &u.rgba[(static_cast<size_t>(y) * u.region.width + x) * 4]; }

// Regions that only share an edge don't overlap, so rooms may be packed side by side.
bool Overlap(const Region& a, const Region& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(UiAtlasTest, APictureIsCopiedOnceWithItsEdgesRepeatedAndAgainWhenItChanges) {
  UiAtlas atlas;
  const std::vector<UiAtlas::Upload> first = atlas.TakeUploads();
  ASSERT_EQ(first.size(), 1u) << "the white block";
  for (uint8_t v : first[0].rgba) ASSERT_EQ(v, 255);
  // Scaling by the page size turns the coordinate into pixels. It has to lie more than a pixel
  // inside the block, so that filtered sampling doesn't pick up what lies next to it.
  const Vector2 white = UiAtlas::WhiteUv() * static_cast<float>(UiAtlas::kSize);
  EXPECT_GT(white.x, first[0].region.x + 1.0f);
  EXPECT_LT(white.y, first[0].region.y + first[0].region.height - 1.0f);

  ImagePtr img = Picture(5, 3);
  const std::optional<Region> r = atlas.Place(img);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->width, 5);
  EXPECT_EQ(r->height, 3);
  EXPECT_GE(r->y, UiAtlas::kGlyphAreaSize) << "below the glyphs";
  EXPECT_FALSE(Overlap(*r, first[0].region));
  std::vector<UiAtlas::Upload> ups = atlas.TakeUploads();
  ASSERT_EQ(ups.size(), 1u);
  const UiAtlas::Upload& u = ups[0];
  // Place returns the picture's own area, while the upload is one pixel larger on each side: 5 × 3
  // becomes 7 × 5.
  EXPECT_EQ(u.region.x, r->x - 1);
  EXPECT_EQ(u.region.y, r->y - 1);
  ASSERT_EQ(u.region.width, 7);
  ASSERT_EQ(u.region.height, 5);
  // Inside: the picture; the border: its nearest edge pixel, corners included.
  const struct {
    // The source pixel is the upload position less one, held within the picture. For (6, 4) that
    // is (5, 3), held to (4, 2), the last pixel.
    int ux, uy, sx, sy;
  } cases[] = {{1, 1, 0, 0}, {3, 2, 2, 1}, {0, 0, 0, 0}, {6, 0, 4, 0}, {0, 4, 0, 2}, {6, 4, 4, 2}, {3, 0, 2, 0}, {0, 2, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ux << "," << c.uy);
    EXPECT_EQ(At(u, c.ux, c.uy)[0], c.sx);
    EXPECT_EQ(At(u, c.ux, c.uy)[1], c.sy);
  }

  EXPECT_EQ(atlas.Place(img)->x, r->x);
  EXPECT_TRUE(atlas.TakeUploads().empty()) << "unchanged: nothing to copy";
  img->pixel(0, 0)[0] = 99;
  // Placing an unchanged version queues nothing, as just checked, so whoever edits the pixels must
  // raise the version before the next Place.
  ++img->version;
  EXPECT_EQ(atlas.Place(img)->x, r->x) << "same size: same room";
  ups = atlas.TakeUploads();
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(At(ups[0], 1, 1)[0], 99);

  const struct {
    const char* what;
    ImagePtr image;
  } refused[] = {{"null", nullptr},
                 {"empty", std::make_shared<Image>()},
                 {"too wide", Picture(UiAtlas::kMaxPictureSide + 1, 4)},
                 {"too tall", Picture(4, UiAtlas::kMaxPictureSide + 1)}};
  for (const auto& c : refused) EXPECT_FALSE(atlas.Place(c.image)) << c.what;
}

TEST(UiAtlasTest, PicturesNeverOverlapAndAFullPageStartsOverOnceSomeAreGone) {
  UiAtlas atlas;
  std::vector<ImagePtr> live;
  std::vector<Region> rooms;
  // 500 × 500 rooms: four a shelf, two shelves below the glyphs.
  for (int i = 0; i < 8; ++i) {
    // 498 pixels and a border of one on each side make a room of 500. The list keeps the pictures
    // alive, which matters to Collect below.
    live.push_back(Picture(498, 498));
    const std::optional<Region> r = atlas.Place(live.back());
    ASSERT_TRUE(r) << i;
    EXPECT_LE(r->x + r->width, UiAtlas::kSize);
    EXPECT_LE(r->y + r->height, UiAtlas::kSize);
    for (const Region& o : rooms) EXPECT_FALSE(Overlap(*r, o)) << i;
    rooms.push_back(*r);
  }
  ImagePtr late = Picture(498, 498);
  EXPECT_FALSE(atlas.Place(late)) << "full: drawn from its own texture";
  atlas.Collect();
  EXPECT_FALSE(atlas.Place(late)) << "still full while every picture lives";

  live.erase(live.begin(), live.begin() + 4);
  // Drains the copies queued while the page was filling, so that the count at the end covers only
  // what is queued after the restart.
  atlas.TakeUploads();
  atlas.Collect();  // the full page and the gone pictures: starts over
  // Starting over forgets the living pictures too. Their old regions no longer hold, and each must
  // be placed again before it is drawn.
  EXPECT_EQ(atlas.pictureCount(), 0u);
  ASSERT_TRUE(atlas.Place(late));
  for (const ImagePtr& img : live) ASSERT_TRUE(atlas.Place(img)) << "placed and copied again";
  EXPECT_EQ(atlas.TakeUploads().size(), 1u + 1u + live.size()) << "white block, the late one, the live ones";
}

TEST(UiAtlasTest, EachFaceHasItsAreaCopiedWhenItsGlyphsChange) {
  UiAtlas atlas;
  atlas.TakeUploads();
  FontAtlas regular, bold;
  regular.pixels[0] = 200;
  bold.pixels[1] = 50;
  ASSERT_TRUE(UiAtlas::GlyphArea(0, regular));
  EXPECT_EQ(UiAtlas::GlyphArea(0, regular)->x, 0);
  EXPECT_EQ(UiAtlas::GlyphArea(1, bold)->x, UiAtlas::kGlyphAreaSize);

  atlas.SyncGlyphs(0, regular);
  atlas.SyncGlyphs(1, bold);
  std::vector<UiAtlas::Upload> ups = atlas.TakeUploads();
  ASSERT_EQ(ups.size(), 2u);
  // The glyph atlas has one byte a pixel, and the page repeats it in all four channels.
  for (int c = 0; c < 4; ++c) EXPECT_EQ(At(ups[0], 0, 0)[c], 200) << "every channel";
  EXPECT_EQ(At(ups[1], 1, 0)[3], 50);

  atlas.SyncGlyphs(0, regular);
  EXPECT_TRUE(atlas.TakeUploads().empty());
  ++regular.version;
  atlas.SyncGlyphs(0, regular);
  EXPECT_EQ(atlas.TakeUploads().size(), 1u);

  FontAtlas huge;
  // Only the width is doubled, and the pixel buffer is resized to match it. One side that doesn't
  // fit is enough for the area to be refused.
  huge.width = UiAtlas::kGlyphAreaSize * 2;
  huge.pixels.resize(static_cast<size_t>(huge.width) * huge.height);
  EXPECT_FALSE(UiAtlas::GlyphArea(0, huge)) << "drawn from the face's own texture";
}

}  // namespace
}  // namespace sc
