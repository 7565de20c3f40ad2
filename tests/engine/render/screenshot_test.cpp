// Runs the render test scene in a real window (SDL's offscreen driver: no display needed) and
// checks the pictures it writes.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "content/render_test/render_test_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/color_adjust_effect.h"
#include "engine/render/game_window.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_bleed_effect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/ui_factory.h"
#include "tests/support/gl_libraries.h"

namespace sc {
namespace {

using content::RenderTestLayout;

struct Rgb {
  int r, g, b;
};

struct Shot {
  int code = -1;
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // RGB rows from the top
  Vector2 weaponOnScreen{0.0f};
  Vector2 sphereOnScreen{0.0f};
  float sphereRadius = 0;  // pixels
  int uiQuads = 0;
  int lines = 0;         // drawn by wireframe cameras
  int guiDrawLists = 0;  // immediate-mode GUI

  // x, y in pixels from the bottom-left, like the engine's screen points.
  Rgb At(float x, float y) const {
    const int px = static_cast<int>(x), py = height - 1 - static_cast<int>(y);
    const uint8_t* p = &pixels[(static_cast<size_t>(py) * width + px) * 3];
    return {p[0], p[1], p[2]};
  }
};

bool Near(Rgb a, const Color& c, int tolerance = 10) {
  return std::abs(a.r - static_cast<int>(c.r * 255)) <= tolerance &&
         std::abs(a.g - static_cast<int>(c.g * 255)) <= tolerance &&
         std::abs(a.b - static_cast<int>(c.b * 255)) <= tolerance;
}

class ScreenshotTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

  void SetUp() override {
    GameWindow probe;
    std::string error;
    WindowOptions small;
    small.width = small.height = 32;
    small.frames = 1;
    if (!probe.Open(small, error)) GTEST_SKIP() << "no GL context can be created here: " << error;
    test::PinLoadedLibraries();
    dir_ = std::filesystem::temp_directory_path() / ("sc-render-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }

  // Builds the scene (one headless frame), lets `adjust` change it, then runs `frames` frames
  // in a 1280 × 720 window and reads back the screenshot of the last.
  Shot Take(const std::string& name, const std::function<void(World&)>& adjust = {}, int frames = 4) {
    Random::Seed(99);
    World world;
    world.scenes().Register(game::scenes::kRenderTest, content::BuildRenderTestScene);
    world.scenes().LoadScene(game::scenes::kRenderTest);
    world.Step(1.0f / 60.0f);
    if (adjust) adjust(world);
    return Run(world, name, frames);
  }

  // Runs `frames` frames of the world in a 1280 × 720 window and reads back the last.
  Shot Run(World& world, const std::string& name, int frames = 4) {
    Shot shot;
    WindowOptions options;
    options.frames = frames;
    options.screenshotPath = (dir_ / (name + ".png")).string();
    shot.code = RunWindowed(world, options);
    if (shot.code != 0) return shot;
    int channels = 0;
    unsigned char* data = stbi_load(options.screenshotPath.c_str(), &shot.width, &shot.height, &channels, 3);
    if (!data) return shot;
    shot.pixels.assign(data, data + static_cast<size_t>(shot.width) * shot.height * 3);
    stbi_image_free(data);
    for (Camera* c : Camera::allCameras())
      if (c->depth > 0)
        if (GameObject* gun = GameObject::Find("Weapon"))
          shot.weaponOnScreen = Vector2(c->WorldToScreenPoint(gun->transform().position()));
    if (auto* rs = world.FindService<RenderSystem>()) {
      shot.uiQuads = rs->stats().uiQuads;
      shot.lines = rs->stats().lines;
      shot.guiDrawLists = rs->stats().guiDrawLists;
    }
    if (GameObject* sphere = GameObject::Find("Sphere")) {
      const Camera* cam = Camera::main();
      const Vector3 c = sphere->transform().position();
      shot.sphereOnScreen = Vector2(cam->WorldToScreenPoint(c));
      shot.sphereRadius = cam->WorldToScreenPoint(c + cam->transform().up()).y - shot.sphereOnScreen.y;
    }
    return shot;
  }

  std::filesystem::path dir_;
};

// Canvas units to screen pixels: the 1920 × 1080 canvas matches the 720-pixel height.
constexpr float kCanvasScale = 720.0f / 1080.0f;
Vector2 CanvasPoint(float x, float y) { return {x * kCanvasScale, y * kCanvasScale}; }

TEST_F(ScreenshotTest, SceneInterfaceAndWeaponViewAppear) {
  const Shot s = Take("scene");
  ASSERT_EQ(s.code, 0);
  ASSERT_EQ(s.width, 1280);
  ASSERT_EQ(s.height, 720);
  EXPECT_GE(s.uiQuads, 2);

  // Not blank: many distinct colours.
  std::set<int> colours;
  for (size_t i = 0; i + 2 < s.pixels.size(); i += 3 * 97)
    colours.insert(s.pixels[i] << 16 | s.pixels[i + 1] << 8 | s.pixels[i + 2]);
  EXPECT_GT(colours.size(), 200u);

  // The sky is blue at the top, the hills green below the horizon.
  const Rgb sky = s.At(640, 715);
  EXPECT_GT(sky.b, sky.r + 30);
  const Rgb ground = s.At(640, 40);
  EXPECT_GT(ground.g, ground.r + 30);
  EXPECT_GT(ground.g, ground.b + 30);
  // The sun shines from above: the sphere's top is lit, its underside in ambient light only.
  ASSERT_GT(s.sphereRadius, 10.0f);
  const Rgb top = s.At(s.sphereOnScreen.x, s.sphereOnScreen.y + 0.6f * s.sphereRadius);
  const Rgb bottom = s.At(s.sphereOnScreen.x, s.sphereOnScreen.y - 0.6f * s.sphereRadius);
  EXPECT_GT(top.r + top.g + top.b, bottom.r + bottom.g + bottom.b + 120);

  // The marker quad fills its rect; the panel shows around it.
  const auto& m = RenderTestLayout::kMarker;
  for (Vector2 c : {Vector2(m.x + 10, m.y + 10), Vector2(m.x + m.width / 2, m.y + m.height / 2),
                    Vector2(m.x + m.width - 10, m.y + m.height - 10)}) {
    const Vector2 p = CanvasPoint(c.x, c.y);
    EXPECT_TRUE(Near(s.At(p.x, p.y), RenderTestLayout::kMarkerColor)) << "marker at " << p.x << "," << p.y;
  }
  const Vector2 panel = CanvasPoint(665, 245);
  EXPECT_TRUE(Near(s.At(panel.x, panel.y), RenderTestLayout::kPanelColor));
  const Vector2 outside = CanvasPoint(m.x - 20, m.y);
  EXPECT_TRUE(Near(s.At(outside.x, outside.y), RenderTestLayout::kPanelColor));

  // The caption: bright letter fills and dark outlines inside the text rect.
  const auto& t = RenderTestLayout::kText;
  int bright = 0, dark = 0, other = 0;
  const Vector2 lo = CanvasPoint(t.x, t.y), hi = CanvasPoint(t.x + t.width, t.y + t.height);
  for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
    for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
      const Rgb p = s.At(static_cast<float>(x), static_cast<float>(y));
      if (Near(p, RenderTestLayout::kTextColor, 40))
        ++bright;
      else if (p.r + p.g + p.b < 60)
        ++dark;
      else if (!Near(p, RenderTestLayout::kPanelColor, 6))
        ++other;
    }
  EXPECT_GT(bright, 800);
  EXPECT_GT(dark, 300);

  // The weapon camera draws after the main one, over the scene.
  ASSERT_GT(s.weaponOnScreen.x, 640.0f);
  ASSERT_LT(s.weaponOnScreen.y, 360.0f);
  EXPECT_TRUE(Near(s.At(s.weaponOnScreen.x, s.weaponOnScreen.y), RenderTestLayout::kWeaponColor, 8));
}

TEST_F(ScreenshotTest, FixedStepFramesAreIdenticalAcrossRunsAndContextKinds) {
  const Shot a = Take("first");
  const Shot b = Take("second");
  ASSERT_EQ(a.code, 0);
  ASSERT_EQ(b.code, 0);
  EXPECT_TRUE(a.pixels == b.pixels);

  setenv("SC_GL_CONTEXT", "core", 1);
  const Shot core = Take("core");
  unsetenv("SC_GL_CONTEXT");
  if (core.code != 0) GTEST_SKIP() << "no desktop GL 3.3 context here";
  ASSERT_EQ(core.pixels.size(), a.pixels.size());
  int worst = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) worst = std::max(worst, std::abs(a.pixels[i] - core.pixels[i]));
  EXPECT_LE(worst, 2);
}

TEST_F(ScreenshotTest, ImageEffectsChangeTheWorldButNotTheInterface) {
  const Shot base = Take("base");
  const Shot adjusted = Take("adjust", [](World&) { Camera::main()->gameObject().AddComponent<ColorAdjustEffect>(); });
  const Shot bleeding = Take("bleed", [](World&) { Camera::main()->gameObject().AddComponent<ScreenBleedEffect>(); });
  ASSERT_EQ(base.code, 0);
  ASSERT_EQ(adjusted.code, 0);
  ASSERT_EQ(bleeding.code, 0);
  // The colour adjustment washes the blue out of the sky...
  const Rgb sky = base.At(640, 715), grey = adjusted.At(640, 715);
  EXPECT_LT(std::abs(grey.b - grey.r), (sky.b - sky.r) / 2);
  // ...and the bleed reddens the rim, leaving the centre.
  const Rgb corner = base.At(1275, 715), red = bleeding.At(1275, 715);
  EXPECT_GT(red.r - red.b, corner.r - corner.b + 60);
  const Rgb centre = base.At(640, 400), centreBleed = bleeding.At(640, 400);
  EXPECT_LE(std::abs(centre.r - centreBleed.r), 2);
  // The interface is drawn after the effects.
  const Vector2 marker = CanvasPoint(150, 150);
  EXPECT_TRUE(Near(adjusted.At(marker.x, marker.y), RenderTestLayout::kMarkerColor));
}

TEST_F(ScreenshotTest, InterfaceCoversEveryCameraWhateverItsDepth) {
  // A pause-like panel over the held weapon, whose camera draws last among a deep stack.
  const Color cover(0.9f, 0.2f, 0.8f, 1.0f);
  const Shot s = Take("cover", [&](World&) {
    for (Camera* c : Camera::allCameras())
      if (c->depth > 0) c->depth = 1000.0f;
    sc::Canvas* canvas = sc::UiFactory::CreateCanvas("Pause", -5);
    sc::UiFactory::CreateImage("Panel", &canvas->gameObject(), sc::UiPlacement::Fill(), cover);
  });
  ASSERT_EQ(s.code, 0);
  ASSERT_GT(s.weaponOnScreen.x, 640.0f);
  for (const Vector2 p : {s.weaponOnScreen, Vector2(640, 360), Vector2(5, 5)})
    EXPECT_TRUE(Near(s.At(p.x, p.y), cover)) << p.x << ", " << p.y;
}

// A red ball in the middle of the view, in the given render queue, seen through an image
// effect that takes all colour out of the picture.
void RedBallThroughGreyEffect(int queue) {
  const Transform& eye = Camera::main()->transform();
  GameObject* ball = GameObject::Create("RedBall");
  ball->transform().SetPosition(eye.position() + eye.forward() * 4.0f);
  auto mat = Material::Unlit(Color(1.0f, 0.1f, 0.1f, 1.0f));
  mat->renderQueue = queue;
  ball->AddComponent<MeshRenderer>(meshes::Share(meshes::Sphere(0.5f)), mat);
  Camera::main()->gameObject().AddComponent<ColorAdjustEffect>()->saturation = 0.0f;
}

TEST_F(ScreenshotTest, TheOverlayQueueIsDrawnAfterTheImageEffects) {
  const Shot washed = Take("washed", [](World&) { RedBallThroughGreyEffect(render_queue::kGeometry); });
  const Shot overlay = Take("overlay", [](World&) { RedBallThroughGreyEffect(render_queue::kOverlay); });
  ASSERT_EQ(washed.code, 0);
  ASSERT_EQ(overlay.code, 0);
  const Rgb grey = washed.At(640, 360), red = overlay.At(640, 360);
  EXPECT_LT(std::abs(grey.r - grey.g), 12) << "the effect greys the ball out";
  EXPECT_GT(red.r, 200);
  EXPECT_LT(red.g, 60) << "the overlay ball keeps its colour";
}

// A grove in front of the camera: three turned and scaled copies of one cone on two objects at
// the same place (one draw), and a fourth copy on an object elsewhere.
void PlantGrove(bool instanced) {
  const Transform& eye = Camera::main()->transform();
  const Vector3 at = eye.position() + eye.forward() * 9.0f - eye.up() * 1.5f;
  MeshPtr cone = meshes::Share(meshes::Cone(0.8f, 2.5f, 7, Color(0.2f, 0.6f, 0.3f, 1.0f)));
  meshes::FlatShade(*cone);
  const MeshInstance copies[] = {{{-2.0f, 0, 0}, 0.0f, 1.0f}, {{0.0f, 0, 1.0f}, 40.0f, 1.4f}, {{2.0f, 0, 0}, 200.0f, 0.7f}};
  const Vector3 places[] = {at, at, at + eye.right() * 3.0f};
  const int owner[] = {0, 1, 2};
  for (int i = 0; i < 3; ++i) {
    GameObject* obj = GameObject::Create("Grove" + std::to_string(owner[i]));
    obj->transform().SetPosition(places[i]);
    auto* r = obj->AddComponent<InstancedMeshRenderer>(cone, Material::Lit());
    r->Add(copies[i]);
    if (i == 2) r->Add({{0.0f, 0, -1.0f}, 90.0f, 1.0f});
    if (instanced) continue;
    auto baked = std::make_shared<Mesh>();
    r->BakeMesh(*baked);
    obj->AddComponent<MeshRenderer>(baked, Material::Lit());
    r->SetEnabled(false);
  }
}

TEST_F(ScreenshotTest, InstancesDrawLikeTheirBakedCopies) {
  const Shot base = Take("no_grove");
  const Shot instanced = Take("instanced", [](World&) { PlantGrove(true); });
  const Shot baked = Take("baked", [](World&) { PlantGrove(false); });
  ASSERT_EQ(instanced.code, 0);
  ASSERT_EQ(baked.code, 0);
  int changed = 0, worst = 0;
  for (size_t i = 0; i < base.pixels.size(); ++i) {
    changed += base.pixels[i] != instanced.pixels[i];
    worst = std::max(worst, std::abs(instanced.pixels[i] - baked.pixels[i]));
  }
  EXPECT_GT(changed, 3000) << "the grove is in view";
  EXPECT_LE(worst, 2);
}

// Items added to the frame's draw list beside the UI system's: a quad clipped to a small square,
// and a quarter radial fill from the bottom, clockwise (the lower-left quadrant).
TEST_F(ScreenshotTest, InterfaceClipsAndFillsOnScreen) {
  const Shot s = Take("ui", [](World& w) {
    w.Service<RenderSystem>().AddUiSource([](UiDrawList& list) {
      UiQuad clipped;
      clipped.corners[0] = {900, 500};
      clipped.corners[1] = {1250, 500};
      clipped.corners[2] = {1250, 700};
      clipped.corners[3] = {900, 700};
      clipped.color = Color::Red();
      clipped.clip = UiRect{1000, 550, 100, 100};
      list.Add(clipped);
      UiQuad radial;
      radial.corners[0] = {700, 450};
      radial.corners[1] = {900, 450};
      radial.corners[2] = {900, 650};
      radial.corners[3] = {700, 650};
      radial.type = UiImageType::Filled;
      radial.fillMethod = UiFillMethod::Radial360;
      radial.fillAmount = 0.25f;
      list.Add(radial);
    });
  });
  ASSERT_EQ(s.code, 0);
  EXPECT_TRUE(Near(s.At(1050, 600), Color::Red(), 2));
  EXPECT_FALSE(Near(s.At(950, 520), Color::Red(), 60));
  EXPECT_FALSE(Near(s.At(1200, 680), Color::Red(), 60));
  EXPECT_TRUE(Near(s.At(750, 500), Color::White(), 2));
  EXPECT_FALSE(Near(s.At(850, 600), Color::White(), 30));
  EXPECT_FALSE(Near(s.At(850, 500), Color::White(), 30));
}

// A white box turned toward a camera that clears to black.
void BuildBoxView(World& world, bool wireframe) {
  GameObject* eye = world.CreateGameObject("Eye");
  eye->SetTag("MainCamera");
  eye->transform().SetPosition({0, 0, -4});
  auto* cam = eye->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::Black();
  cam->wireframe = wireframe;
  GameObject* box = world.CreateGameObject("Box");
  box->transform().SetRotation(math::Euler(25, 35, 0));
  box->AddComponent<MeshRenderer>(meshes::Share(meshes::Box(Vector3(1.6f))), Material::Unlit(Color::White()));
}

TEST_F(ScreenshotTest, WireframeCameraDrawsOnlyTheEdgesOfTheBox) {
  Shot shots[2];
  for (bool wire : {false, true}) {
    World world;
    BuildBoxView(world, wire);
    shots[wire] = Run(world, wire ? "wire" : "filled", 2);
    ASSERT_EQ(shots[wire].code, 0);
  }
  const Shot &filled = shots[0], &wire = shots[1];
  EXPECT_EQ(filled.lines, 0);
  EXPECT_GT(wire.lines, 0);
  const auto lit = [](const Shot& s, int x, int y) {
    const Rgb p = s.At(static_cast<float>(x), static_cast<float>(y));
    return p.r + p.g + p.b > 60;
  };
  int boxPixels = 0, linePixels = 0, strayPixels = 0;
  for (int y = 1; y < filled.height - 1; ++y)
    for (int x = 1; x < filled.width - 1; ++x) {
      boxPixels += lit(filled, x, y);
      if (!lit(wire, x, y)) continue;
      ++linePixels;
      bool nearBox = false;  // lines lie on the filled box, give or take a pixel of rasterisation
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) nearBox = nearBox || lit(filled, x + dx, y + dy);
      strayPixels += !nearBox;
    }
  const int total = filled.width * filled.height;
  EXPECT_GT(boxPixels, total / 10) << "the filled box fills the middle of the view";
  EXPECT_GT(linePixels, 1000) << "its edges are drawn";
  EXPECT_LT(linePixels, boxPixels / 4) << "but not its faces";
  EXPECT_GT(total - linePixels, total * 95 / 100) << "mostly background";
  EXPECT_EQ(strayPixels, 0);
}

// A panel down the left side of the screen, with a label and a button.
class GuiPanel : public Component {
 public:
  void OnGUI() override {
    gui::SetColor(Color(1, 1, 0, 1));
    gui::Box({0, 0, 240, static_cast<float>(Screen::height)}, "Velociraptor");
    gui::Label({5, 20, 200, 20}, "KEYS:");
    gui::Button({60, 270, 120, 20}, "Cam Free");
  }
};

TEST_F(ScreenshotTest, ImmediateGuiPanelIsDrawnOverTheSceneOnly) {
  const Shot base = Take("no_panel");
  const Shot panel = Take("panel", [](World& w) { w.CreateGameObject("Viewer")->AddComponent<GuiPanel>(); });
  ASSERT_EQ(base.code, 0);
  ASSERT_EQ(panel.code, 0);
  EXPECT_EQ(base.guiDrawLists, 0);
  EXPECT_GT(panel.guiDrawLists, 0);
  int changedInside = 0, changedOutside = 0, yellow = 0;
  for (int y = 0; y < base.height; ++y)
    for (int x = 0; x < base.width; ++x) {
      const Rgb a = base.At(static_cast<float>(x), static_cast<float>(y));
      const Rgb b = panel.At(static_cast<float>(x), static_cast<float>(y));
      const bool changed = a.r != b.r || a.g != b.g || a.b != b.b;
      (x < 240 ? changedInside : changedOutside) += changed;
      if (x < 240 && y > base.height - 40) yellow += b.r > 200 && b.g > 200 && b.b < 80;  // title and label
    }
  EXPECT_GT(changedInside, 240 * 720 / 2) << "the box darkens the left strip";
  EXPECT_EQ(changedOutside, 0);
  EXPECT_GT(yellow, 20) << "the texts are yellow";
}

TEST_F(ScreenshotTest, WindowFailureIsOneMessageAndExitCodeTwo) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  World world;
  WindowOptions options;
  options.frames = 1;
  testing::internal::CaptureStderr();
  const int code = RunWindowed(world, options);
  const std::string err = testing::internal::GetCapturedStderr();
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  EXPECT_EQ(code, 2);
  EXPECT_NE(err.find("SDL"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_TRUE(world.headless());
}

TEST(HeadlessRenderTest, RenderingComponentsWorkWithoutAnyGraphics) {
  World world;
  world.scenes().Register(game::scenes::kRenderTest, content::BuildRenderTestScene);
  world.scenes().LoadScene(game::scenes::kRenderTest);
  world.StepFrames(30, 1.0f / 60.0f);
  EXPECT_EQ(world.FindService<RenderSystem>(), nullptr);
  ASSERT_NE(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras().size(), 2u);
  EXPECT_GT(world.FindObjectsOfType<MeshRenderer>().size(), 3u);
  const Vector3 ahead = Camera::main()->transform().position() + Camera::main()->transform().forward() * 10.0f;
  EXPECT_NEAR(Camera::main()->WorldToScreenPoint(ahead).x, Screen::width / 2.0f, 0.5f);
}

}  // namespace
}  // namespace sc
