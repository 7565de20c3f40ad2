#pragma once
// A headless world with a 1920×1080 screen and one canvas, and a component that records the
// calls widgets make to it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"
#include "tests/support/headless_world.h"

namespace sc::test {

class CallRecorder : public Component {
  SC_DECLARE_METHODS;

 public:
  std::vector<std::string> calls;
  std::vector<float> values;

  void OnBtnClick(std::string name) { calls.push_back("click:" + name); }
  void SetFire(bool on) { calls.push_back(on ? "fire:on" : "fire:off"); }
  void SliderState(bool on) { calls.push_back(on ? "slider:in" : "slider:out"); }
  void ValueChanged(float v) { values.push_back(v); }
};

class UiTest : public HeadlessWorldTest {
 protected:
  void SetUp() override {
    savedWidth_ = Screen::width;
    savedHeight_ = Screen::height;
    SetScreen(1920, 1080);
    canvas = UiFactory::CreateCanvas("HUD");
    recorder = Make("Handler")->AddComponent<CallRecorder>();
  }
  void TearDown() override {
    HeadlessWorldTest::TearDown();
    Screen::width = savedWidth_;
    Screen::height = savedHeight_;
  }
  static void SetScreen(int w, int h) {
    Screen::width = w;
    Screen::height = h;
  }
  GameObject* hud() { return &canvas->gameObject(); }
  UiSystem& ui() { return world.Service<UiSystem>(); }
  InputState& input() { return world.input(); }
  // A button at a point of the 1920×1080 canvas whose click reports its name.
  Button* MakeButton(const std::string& name, Vector2 centre, GameObject* parent = nullptr,
                     Vector2 size = Vector2(200.0f, 100.0f));
  UiDrawList Draw() {
    UiDrawList list;
    ui().Collect(list);
    return list;
  }

  Canvas* canvas = nullptr;
  CallRecorder* recorder = nullptr;

 private:
  int savedWidth_ = 0, savedHeight_ = 0;
};

}  // namespace sc::test
