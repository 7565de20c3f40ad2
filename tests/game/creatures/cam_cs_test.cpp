// The creature viewer's camera, headless: the panel pressed by its button texts through the
// pointer, creatures reduced to a root whose first child names the species and a bare body
// controller, so every value the camera reads or writes is visible on the controller.
#include "game/creatures/cam_cs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/ui/immediate_gui_system.h"
#include "game/creatures/body_controller.h"
#include "tests/support/headless_world.h"

namespace game::test {
namespace {

using sc::Vector3;
namespace math = sc::math;
using Skin = BodyController::skinselect;
using Eyes = BodyController::eyesselect;
using Lod = BodyController::lodselect;

constexpr int kMiddle = 2;

class CamCsTest : public sc::test::HeadlessWorldTest {
 protected:
  void SetUp() override {
    sc::Screen::width = 1280;
    sc::Screen::height = 720;
  }
  void TearDown() override {
    HeadlessWorldTest::TearDown();
    sc::Screen::width = saved_.width;
    sc::Screen::height = saved_.height;
    sc::Screen::fullScreen = saved_.fullScreen;
  }

  // A creature root at `at`, its first child named `child`, with a bare body controller.
  BodyController* Creature(const std::string& child, Vector3 at = Vector3(0.0f)) {
    sc::GameObject* root = Make("Creature " + child);
    Make(child, root);
    root->transform().SetPosition(at);
    root->transform().SetLocalScale(Vector3(BodyController::kLifeSizeScale));
    return root->AddComponent<BodyController>();
  }
  cam_cs* Viewer(const std::vector<BodyController*>& creatures) {
    sc::GameObject* cam = Make("Main Camera");
    camera = cam->AddComponent<sc::Camera>();
    cam_cs* viewer = cam->AddComponent<cam_cs>();
    for (BodyController* c : creatures) viewer->target.emplace_back(&c->gameObject());
    return viewer;
  }

  void PointerAt(float x) { world.input().PointerMove({x, 360.0f}); }
  sc::ImmediateGuiSystem& Gui() { return *world.FindService<sc::ImmediateGuiSystem>(); }
  bool Shows(const std::string& text) { return Gui().FindWidget(text) != nullptr; }
  // Presses the button and steps until the camera has written the result back.
  void Click(const std::string& text) {
    ASSERT_TRUE(Gui().Click(text)) << "no widget '" << text << "'";
    Step(3);
  }
  // A middle-button drag of `pixels` over one frame.
  void MiddleDrag(sc::Vector2 pixels) {
    sc::InputState& in = world.input();
    const sc::Vector2 from = in.mousePosition();
    in.PointerButton(kMiddle, true);
    Step();
    in.PointerMove(from + pixels);
    Step();
    in.PointerButton(kMiddle, false);
    Step();
  }

  sc::Camera* camera = nullptr;

 private:
  struct {
    int width = sc::Screen::width, height = sc::Screen::height;
    bool fullScreen = sc::Screen::fullScreen;
  } saved_;
};

TEST_F(CamCsTest, PanelReadsTheCreatureOnceThenWritesItsValuesBackOnlyWhileShown) {
  BodyController* rap = Creature("Rap");
  rap->AI = true;
  rap->BodySkin = Skin::SkinC;
  rap->EyesSkin = Eyes::Type7;
  rap->LodLevel = Lod::Lod_1;
  rap->scale = 0.3f;
  rap->infos = "12 triangles";
  cam_cs* viewer = Viewer({rap});
  PointerAt(0.0f);
  Step(2);
  ASSERT_TRUE(viewer->panelShown());
  ASSERT_TRUE(viewer->loaded());
  EXPECT_EQ(viewer->title(), "Velociraptor");
  EXPECT_EQ(viewer->distanceValue(), 10.0f);
  for (const char* text : {"Velociraptor", "True", "Skin 2", "Type 7", "LOD_1", "12 triangles", "Rap"})
    EXPECT_TRUE(Shows(text)) << text;

  // Pressed buttons reach the creature on the next frame; its triangle count comes back.
  Click("Skin 2");
  Click("True");
  rap->infos = "30 triangles";
  Step();
  EXPECT_EQ(rap->BodySkin, Skin::SkinA);
  EXPECT_FALSE(rap->AI);
  EXPECT_FLOAT_EQ(rap->scale, 0.3f);
  EXPECT_TRUE(Shows("30 triangles"));

  // Hidden: the creature keeps what others give it; shown again, the panel's values win.
  PointerAt(300.0f);
  Step();
  ASSERT_FALSE(viewer->panelShown());
  EXPECT_FALSE(Shows("Velociraptor"));
  rap->EyesSkin = Eyes::Type3;
  rap->AI = true;
  Step(3);
  EXPECT_EQ(rap->EyesSkin, Eyes::Type3);
  EXPECT_TRUE(rap->AI);
  PointerAt(2.0f);
  Step(2);
  EXPECT_EQ(rap->EyesSkin, Eyes::Type7);
  EXPECT_FALSE(rap->AI);
}

TEST_F(CamCsTest, PanelOpensAtTheLeftEdgeAndClosesPastItsWidth) {
  cam_cs* viewer = Viewer({Creature("Rap")});
  struct Case {
    float x;
    bool shown;
  };
  // In between the panel stays as it was.
  const Case cases[] = {{100.0f, false}, {5.0f, false}, {4.9f, true}, {240.0f, true}, {100.0f, true},
                        {240.5f, false}, {0.0f, true}};
  for (const Case& c : cases) {
    PointerAt(c.x);
    Step();
    EXPECT_EQ(viewer->panelShown(), c.shown) << c.x;
  }
}

TEST_F(CamCsTest, ButtonsCycleTheirValues) {
  BodyController* rap = Creature("Rap");
  cam_cs* viewer = Viewer({rap});
  PointerAt(0.0f);
  Step(2);

  struct Press {
    const char* button;
    int after;
  };
  for (const Press p : {Press{"LOD_Auto", 0}, Press{"LOD_0", 1}, Press{"LOD_1", 2}, Press{"LOD_2", -1}}) {
    Click(p.button);
    EXPECT_EQ(static_cast<int>(rap->LodLevel), p.after) << p.button;
  }
  for (const Press p : {Press{"Skin 0", 1}, Press{"Skin 1", 2}, Press{"Skin 2", 0}}) {
    Click(p.button);
    EXPECT_EQ(static_cast<int>(rap->BodySkin), p.after) << p.button;
  }
  for (int eyes = 1; eyes <= 16; ++eyes) {
    Click("Type " + std::to_string(static_cast<int>(rap->EyesSkin)));
    EXPECT_EQ(static_cast<int>(rap->EyesSkin), eyes % 16);
  }
  for (const char* mode : {"Cam Free", "Cam Chase", "Cam Lock"}) Click(mode);
  EXPECT_EQ(viewer->cameraMode(), cam_cs::kFree) << "free, chase, lock, free";
  EXPECT_TRUE(Shows("Cam Free"));

  // Wireframe is the camera's own flag, set before it draws.
  Click("Wireframe : OFF");
  EXPECT_TRUE(camera->wireframe);
  Click("Wireframe : ON");
  EXPECT_FALSE(camera->wireframe);
  // Full screen is the platform window's flag.
  const bool full = sc::Screen::fullScreen;
  Click("Fullscreen");
  EXPECT_NE(sc::Screen::fullScreen, full);

  // The size slider, dragged to its right end.
  sc::InputState& in = world.input();
  const sc::GuiWidget* slider = nullptr;
  for (const sc::GuiWidget& w : Gui().widgets())
    if (w.kind == sc::GuiWidget::Kind::Slider) slider = &w;
  ASSERT_NE(slider, nullptr);
  in.PointerMove(sc::ImmediateGuiSystem::ScreenPoint(slider->rect, {0.99f, 0.5f}));
  in.PointerButton(0, true);
  in.PointerButton(0, false);
  Step(3);
  EXPECT_NEAR(rap->scale, cam_cs::kScaleMax, 0.01f);
}

TEST_F(CamCsTest, UnknownSpeciesKeepsThePreviousTitleAndIsNeverWritten) {
  BodyController* rap = Creature("Rap");
  BodyController* moa = Creature("Moa", {20, 0, 0});
  moa->BodySkin = Skin::SkinB;
  cam_cs* viewer = Viewer({rap, moa});
  PointerAt(0.0f);
  Step(2);
  Click("Rap");  // "Change Dino" shows the current creature's first child
  ASSERT_EQ(viewer->current(), 1);
  EXPECT_FALSE(viewer->loaded());
  EXPECT_EQ(viewer->title(), "Velociraptor");
  EXPECT_TRUE(Shows("Moa"));

  Click("Skin 0");
  Click("False");
  EXPECT_EQ(moa->BodySkin, Skin::SkinB);
  EXPECT_FALSE(moa->AI);
  EXPECT_EQ(rap->BodySkin, Skin::SkinA) << "nor the creature read before";
  EXPECT_FALSE(rap->AI);

  Click("Moa");  // after the last, back to the first: read afresh
  EXPECT_EQ(viewer->current(), 0);
  EXPECT_TRUE(viewer->loaded());
  EXPECT_TRUE(Shows("Skin 0"));
  EXPECT_TRUE(Shows("False"));
}

TEST_F(CamCsTest, ChangingCreatureKeepsZoomAnglesAndMode) {
  BodyController* rap = Creature("Rap");
  BodyController* anky = Creature("Anky", {20, 0, 0});
  cam_cs* viewer = Viewer({rap, anky});
  PointerAt(0.0f);
  Step(2);
  world.input().Scroll(1.0f);
  Step();
  PointerAt(100.0f);
  Step();
  MiddleDrag({10.0f, 4.0f});
  ASSERT_EQ(viewer->zoomValue(), 2.0f);
  const float yaw = viewer->yaw(), pitch = viewer->pitch();
  ASSERT_NE(yaw, 0.0f);
  ASSERT_NE(pitch, 0.0f);

  Click("Rap");
  EXPECT_EQ(viewer->title(), "Ankylosaurus");
  EXPECT_EQ(viewer->distanceValue(), 20.0f);
  EXPECT_EQ(viewer->zoomValue(), 2.0f);
  EXPECT_EQ(viewer->yaw(), yaw);
  EXPECT_EQ(viewer->pitch(), pitch);
  EXPECT_EQ(viewer->cameraMode(), cam_cs::kFree);
  // From the next frame the camera stands behind the ankylosaurus: (zoom - distance) × scale
  // behind, yadd × scale up.
  Step();
  const Vector3 offset =
      math::Euler(pitch, yaw, 0.0f) * Vector3(0.0f, 10.0f * 0.25f, (2.0f - 20.0f) * 0.25f);
  const Vector3 p = camera->transform().position();
  EXPECT_NEAR(math::Distance(p, (Vector3(20, 0, 0) + offset)), 0.0f, 1e-3f);
}

TEST_F(CamCsTest, WheelZoomStopsAtTheCreatureButZoomsOutWithoutEnd) {
  struct Case {
    const char* child;
    float ceiling;  // the first step at or past the species' distance
  };
  for (const Case c : {Case{"Rap", 10.0f}, Case{"Ptera", 16.0f}, Case{"Comp", 6.0f}}) {
    cam_cs* viewer = Viewer({Creature(c.child)});
    PointerAt(0.0f);
    Step(2);
    for (int i = 0; i < 20; ++i) {
      world.input().Scroll(1.0f);
      Step();
    }
    EXPECT_EQ(viewer->zoomValue(), c.ceiling) << c.child;
    for (int i = 0; i < 80; ++i) {
      world.input().Scroll(-1.0f);
      Step();
    }
    EXPECT_EQ(viewer->zoomValue(), c.ceiling - 160.0f) << c.child;
    viewer->gameObject().SetActive(false);
  }
}

TEST_F(CamCsTest, CameraModesFollowOrWatchTheCreature) {
  BodyController* rap = Creature("Rap");
  sc::Transform& body = rap->transform();
  cam_cs* viewer = Viewer({rap});
  PointerAt(100.0f);
  Step(2);
  // Free: straight behind at first, the middle drag turns it by 5 per "Mouse X" unit.
  EXPECT_NEAR(math::Distance(camera->transform().position(), Vector3(0.0f, 1.75f, -2.5f)), 0.0f, 1e-4f);
  MiddleDrag({20.0f, 0.0f});
  EXPECT_FLOAT_EQ(viewer->yaw(), 5.0f * 2.0f);

  // Chase: the yaw eases toward the creature's heading.
  PointerAt(0.0f);
  Step();
  Click("Cam Free");
  ASSERT_EQ(viewer->cameraMode(), cam_cs::kChase);
  body.SetRotation(math::Euler(0.0f, 90.0f, 0.0f));
  Step(200);
  EXPECT_NEAR(viewer->yaw(), 90.0f, 0.1f);
  EXPECT_NEAR(math::Distance(camera->transform().position(), Vector3(-2.5f, 1.75f, 0.0f)), 0.0f, 0.01f)
      << "behind the turned creature";

  // Lock: stays where it is and turns toward the creature.
  Click("Cam Chase");
  ASSERT_EQ(viewer->cameraMode(), cam_cs::kLock);
  const Vector3 stand = camera->transform().position();
  body.SetPosition({3.0f, 0.0f, 6.0f});
  Step();
  EXPECT_EQ(camera->transform().position(), stand);
  const Vector3 toward = math::Normalize(body.position() - stand);
  EXPECT_NEAR(math::Dot(camera->transform().forward(), toward), 1.0f, 1e-4f);
}

TEST_F(CamCsTest, FrameRateCountsTheFramesOfEachSecond) {
  cam_cs* viewer = Viewer({Creature("Rap")});
  PointerAt(0.0f);
  Step(4, 0.25f);
  EXPECT_EQ(viewer->framesPerSecond(), 0.0f) << "a second has not passed yet";
  Step(1, 0.25f);
  EXPECT_EQ(viewer->framesPerSecond(), 5.0f);
  Step(1, 0.25f);
  EXPECT_TRUE(Shows("Fps 5"));
}

}  // namespace
}  // namespace game::test
