// The immediate-mode GUI headless: frames only while an OnGUI component lives, buttons pressed by
// their text through the pointer, sliders dragged, and wrappers inert outside OnGUI.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/immediate_gui_system.h"
#include "engine/ui/ui_factory.h"
#include "tests/support/headless_world.h"

namespace sc::test {
namespace {

// A panel like the creature viewer's: a box, a label, two buttons and a slider.
class Panel : public Component {
 public:
  int presses = 0, otherPresses = 0;
  float value = 0.25f;
  // Serves as the button's text and as the key by which the tests find it.
  std::string caption = "Cam Free";
  // Widgets are listed in call order, so the slider is at index 4. SetColor adds no entry.
  void OnGUI() override {
    gui::SetColor(Color(1, 1, 0, 1));
    gui::Box({0, 0, 240, 720}, "Velociraptor");
    gui::Label({5, 20, 100, 20}, "KEYS:");
    if (gui::Button({60, 270, 120, 20}, caption)) {
      ++presses;
      caption = "Cam Chase";  // the text changes under the pointer
    }
    if (gui::Button({60, 290, 120, 20}, "Wireframe : OFF")) ++otherPresses;
    // The wrapper returns the new value and the panel must store it, or a drag would be lost by
    // the next frame.
    value = gui::HorizontalSlider({100, 490, 120, 20}, value, 0.05f, 0.5f);
  }
};

// Screen's size is static and outlives a test, so it is saved before being set to 1280x720 and put
// back after the world is torn down.
class ImmediateGuiTest : public HeadlessWorldTest {
 protected:
  void SetUp() override {
    saved_[0] = Screen::width;
    saved_[1] = Screen::height;
    Screen::width = 1280;
    Screen::height = 720;
  }
  void TearDown() override {
    HeadlessWorldTest::TearDown();
    Screen::width = saved_[0];
    Screen::height = saved_[1];
  }
  // Null until a GUI wrapper has installed the service. The name does not hide the gui namespace,
  // because lookup before :: ignores functions.
  ImmediateGuiSystem* gui() { return world.FindService<ImmediateGuiSystem>(); }
  int saved_[2] = {0, 0};
};

TEST_F(ImmediateGuiTest, SceneWithoutOnGuiHasNoFrameAndNoContext) {
  // Neither the canvas nor the plain object has an OnGUI component, so nothing here may start
  // ImGui.
  UiFactory::CreateCanvas("HUD");
  Make("thing");
  Step(3);
  EXPECT_TRUE(world.guiComponents().empty());
  EXPECT_EQ(gui(), nullptr);
  EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
}

TEST_F(ImmediateGuiTest, PanelDrawsItsWidgetsAndAButtonIsPressedByItsText) {
  auto* panel = Make("Camera")->AddComponent<Panel>();
  Step();
  ASSERT_NE(gui(), nullptr) << "the wrappers install the host";
  ASSERT_NE(gui()->context(), nullptr);
  const auto& w = gui()->widgets();
  ASSERT_EQ(w.size(), 5u);
  EXPECT_EQ(w[0].kind, GuiWidget::Kind::Box);
  EXPECT_EQ(w[0].text, "Velociraptor");
  EXPECT_EQ(w[1].text, "KEYS:");
  EXPECT_EQ(w[4].kind, GuiWidget::Kind::Slider);

  // Click queues the press and the release together, and they take effect in successive frames.
  // That is why the first step leaves presses at 0 and the second makes it 1.
  ASSERT_TRUE(gui()->Click("Cam Free"));
  Step();
  EXPECT_EQ(panel->presses, 0) << "a button fires on release";
  Step();
  EXPECT_EQ(panel->presses, 1);
  EXPECT_EQ(panel->otherPresses, 0);
  Step(3);
  EXPECT_EQ(panel->presses, 1) << "once per click";
  EXPECT_NE(gui()->FindWidget("Cam Chase"), nullptr);
  EXPECT_FALSE(gui()->Click("No such button"));
}

TEST_F(ImmediateGuiTest, PressReleasedOffTheButtonDoesNotFire) {
  auto* panel = Make("Camera")->AddComponent<Panel>();
  Step();
  InputState& in = world.input();
  in.PointerMove(ImmediateGuiSystem::ScreenPoint(gui()->FindWidget("Cam Free")->rect));
  in.PointerButton(0, true);
  // Stepping between press, move and release gives the GUI a frame to see each of them.
  Step();
  in.PointerMove(ImmediateGuiSystem::ScreenPoint(gui()->FindWidget("Wireframe : OFF")->rect));
  Step();
  in.PointerButton(0, false);
  Step(2);
  EXPECT_EQ(panel->presses + panel->otherPresses, 0);
}

TEST_F(ImmediateGuiTest, SliderFollowsAClickAlongIt) {
  auto* panel = Make("Camera")->AddComponent<Panel>();
  Step();
  const GuiRect slider = gui()->widgets()[4].rect;
  InputState& in = world.input();
  // The slider starts at 0.25, so the first click must raise the value and the second must lower
  // it.
  for (float at : {0.9f, 0.1f}) {
    in.PointerMove(ImmediateGuiSystem::ScreenPoint(slider, {at, 0.5f}));
    in.PointerButton(0, true);
    in.PointerButton(0, false);
    Step(2);
    // The range is 0.5 - 0.05 = 0.45 wide, so 0.9 along gives about 0.455 and 0.1 gives about
    // 0.095.
    EXPECT_NEAR(panel->value, 0.05f + at * 0.45f, 0.05f) << at;
  }
}

TEST_F(ImmediateGuiTest, FramesStopWhileThePanelIsOffAndWrappersAreInertOutside) {
  auto* panel = Make("Camera")->AddComponent<Panel>();
  Step();
  // GetFrameCount reads the current ImGui context, so the host's context has to be made current
  // first.
  ImGui::SetCurrentContext(gui()->context());
  const int frames = ImGui::GetFrameCount();
  panel->SetEnabled(false);
  Step(3);
  EXPECT_EQ(ImGui::GetFrameCount(), frames);
  // With no frame running, the draw data must be gone too, or the old panel would stay on screen.
  EXPECT_EQ(gui()->frameDrawData(), nullptr);
  panel->SetEnabled(true);
  Step();
  EXPECT_EQ(ImGui::GetFrameCount(), frames + 1);
  EXPECT_NE(gui()->frameDrawData(), nullptr);

  EXPECT_EQ(ImmediateGuiSystem::drawing(), nullptr);
  EXPECT_FALSE(gui::Button({0, 0, 100, 100}, "outside"));
  // Outside OnGUI the slider hands back its input untouched: 3 is not clamped to the range 0 to 1.
  EXPECT_EQ(gui::HorizontalSlider({0, 0, 100, 20}, 3.0f, 0.0f, 1.0f), 3.0f);
}

}  // namespace
}  // namespace sc::test
