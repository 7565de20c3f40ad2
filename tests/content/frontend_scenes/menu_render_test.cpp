// The real menu pages drawn in a window (SDL's offscreen driver: no display needed): each frame
// takes few draw calls, and the batched interface looks as it does drawn picture by picture.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/menu/menu_scene.h"
#include "engine/render/game_window.h"
#include "engine/render/render_system.h"
#include "tests/content/frontend_scenes/frontend_fixture.h"
#include "tests/support/gl_libraries.h"

namespace content {
namespace {

using test::FrontendScenesTest;

struct Frame {
  int drawCalls = 0;
  sc::Image picture;
};

class MenuRenderTest : public FrontendScenesTest {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    sc::WindowOptions options;
    options.frames = 0;  // no vsync wait
    std::string error;
    if (!window_.Open(options, error)) GTEST_SKIP() << "no GL context can be created here: " << error;
    sc::test::PinLoadedLibraries();
  }
  void TearDown() override {
    if (auto* render = world.FindService<sc::RenderSystem>()) render->ShutdownGraphics();
    FrontendScenesTest::TearDown();
  }

  // Draws the world as it stands (no step, so both ways see the same frame) and reads it back.
  Frame Draw(bool atlas) {
    world.SetHeadless(false);
    sc::RenderSystem& render = world.Service<sc::RenderSystem>();
    std::string error;
    if (!render.graphicsReady()) {
      EXPECT_TRUE(render.InitializeGraphics(error)) << error;
    }
    render.SetUiAtlas(atlas);
    render.Render();
    Frame f{render.stats().drawCalls, window_.Capture()};
    window_.Present();
    world.SetHeadless(true);
    return f;
  }

  sc::GameWindow window_;
};

// Pixels whose colour differs by more than `tolerance` in a channel.
int DifferingPixels(const sc::Image& a, const sc::Image& b, int tolerance) {
  if (a.width != b.width || a.height != b.height) return a.width * a.height + 1;
  int n = 0;
  for (size_t i = 0; i + 3 < a.rgba.size(); i += 4)
    for (size_t c = 0; c < 3; ++c)
      if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > tolerance) {
        ++n;
        break;
      }
  return n;
}

TEST_F(MenuRenderTest, EveryPageDrawsInAtMostTwentyCallsAndLooksAsDrawnPictureByPicture) {
  StartGame();
  StepSeconds(1.0f);
  // Each page is reached by tapping the button before it, from the main menu on.
  const struct {
    const char* page;
    const char* tap;
  } pages[] = {{"main menu", nullptr}, {"mode page", "Btn_Play"}, {"level list", kModeButtons[0]},
               {"armoury", "Btn_Level_1"}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.page);
    if (p.tap) Tap("MenuCanvas", p.tap, 1.6f);
    const Frame batched = Draw(true);
    const Frame reference = Draw(false);
    EXPECT_LE(batched.drawCalls, 20);
    EXPECT_LT(batched.drawCalls, reference.drawCalls) << "the reference draws picture by picture";
    ASSERT_EQ(batched.picture.width, 1280);
    // The page's texel grid differs from a picture's own, so a filtered sample at a sharp edge (a
    // glyph's distance field most of all) may round the other way: a few pixels, a few levels.
    EXPECT_LT(DifferingPixels(batched.picture, reference.picture, 2), 500);
    EXPECT_EQ(DifferingPixels(batched.picture, reference.picture, 32), 0);
  }
}

}  // namespace
}  // namespace content
