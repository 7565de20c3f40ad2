/*
 * Checks the sprites the game draws for itself by reading their pixels back. Every named sprite is
 * held to general limits on size, borders and content, and then icons and scopes are sampled at
 * chosen points for the shapes they must show. Sprites are looked up by name and shared, except
 * that scopes are chosen by gun number and x-ray setting.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/sprites/sprite_library.h"
#include "engine/core/log.h"

namespace {

// The fourth byte of an RGBA pixel: 0 is clear, 255 solid.
int Alpha(const sc::Image& im, int x, int y) { return im.pixel(x, y)[3]; }

TEST(SpriteLibraryTest, EveryNamedSpriteIsDrawnWithASaneSize) {
  ASSERT_GE(content::SpriteNames().size(), 60u);
  for (const std::string& name : content::SpriteNames()) {
    SCOPED_TRACE(name);
    const sc::SpritePtr s = content::SpriteNamed(name);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->image, nullptr);
    EXPECT_EQ(s->name, name);
    const sc::Image& im = *s->image;
    EXPECT_GE(im.width, 8) << "a gradient strip may be thin";
    EXPECT_GE(im.height, 16);
    EXPECT_LE(im.width, 1024);
    EXPECT_LE(im.height, 1024);
    // Four bytes a pixel with no row padding. The cast comes first so that the whole product is
    // worked out in size_t.
    ASSERT_EQ(im.rgba.size(), static_cast<size_t>(im.width) * im.height * 4);
    // Nine-slice borders leave a middle to stretch.
    EXPECT_LT(s->border.x + s->border.z, static_cast<float>(im.width));
    // x and z are the borders across, y and w those up and down. Borders of 20 and 20 need an
    // image at least 41 pixels wide.
    EXPECT_LT(s->border.y + s->border.w, static_cast<float>(im.height));
    int opaque = 0;
    // Starts at byte 3 and goes on in fours, so only alpha is read; pixels more than half opaque
    // count.
    for (size_t i = 3; i < im.rgba.size(); i += 4) opaque += im.rgba[i] > 128;
    EXPECT_GT(opaque, 20) << "something is drawn";
    EXPECT_EQ(content::SpriteNamed(name), s) << "drawn once and shared";
  }
}

TEST(SpriteLibraryTest, IconsAreTintableShapesOnATransparentGround) {
  for (const char* name : {"icon_pause", "icon_play", "icon_retry", "icon_next", "icon_home", "icon_xray",
                           "icon_sound_on", "icon_sound_off", "icon_lock", "icon_close"}) {
    SCOPED_TRACE(name);
    const sc::Image& im = *content::SpriteNamed(name)->image;
    EXPECT_EQ(Alpha(im, 0, 0), 0);
    EXPECT_EQ(Alpha(im, im.width - 1, im.height - 1), 0);
    int white = 0;
    for (int y = 0; y < im.height; ++y)
      for (int x = 0; x < im.width; ++x) {
        const uint8_t* p = im.pixel(x, y);
        // Tinting multiplies the colour, so only near-white pixels take on the tint faithfully.
        // Softened edges, with alpha below 255, are not counted.
        white += p[3] == 255 && p[0] > 240 && p[1] > 240 && p[2] > 240;
      }
    EXPECT_GT(white, 300);
  }
  const sc::Image& pause = *content::SpriteNamed("icon_pause")->image;
  // These are fixed pixel positions, so redrawing the icon at another size means moving them.
  EXPECT_LT(Alpha(pause, 64, 64), 64) << "the gap between the bars";
  EXPECT_EQ(Alpha(pause, 44, 64), 255) << "a bar";
}

TEST(SpriteLibraryTest, ScopesAreDarkOutsideTheLensAndClearAtItsCentre) {
  for (int gun = 1; gun <= 6; ++gun)
    for (bool xray : {false, true}) {
      const sc::SpritePtr s = content::ScopeForGun(gun, xray);
      ASSERT_NE(s, nullptr);
      const sc::Image& im = *s->image;
      EXPECT_EQ(Alpha(im, 2, 2), 255) << s->name;
      const int c = im.width / 2;
      // The offsets are unequal and off both axes, so the point misses lines through the centre.
      // One centre value serves for x and y, which relies on a square image.
      EXPECT_EQ(Alpha(im, c + 60, c + 45), 0) << s->name << ": the view between the reticle lines";
    }
  EXPECT_EQ(content::ScopeForGun(2, true)->name, "scope_xray");
  EXPECT_EQ(content::ScopeForGun(1, true)->name, "scope_1") << "gun 1 has no x-ray scope";
  // Gun 7 must come back to an existing style instead of failing the lookup.
  EXPECT_EQ(content::ScopeForGun(7)->name, "scope_2") << "guns past the styles reuse them";
}

TEST(SpriteLibraryTest, UnknownNamesAreLoggedAndNull) {
  sc::LogCapture log;
  EXPECT_EQ(content::SpriteNamed("icon_banana"), nullptr);
  EXPECT_FALSE(content::HasSprite("icon_banana"));
  EXPECT_TRUE(log.Contains("icon_banana"));
}

}  // namespace
