#pragma once
// The game's real scene list in a headless world, with an in-memory profile and a promotion list
// address that fails at once (a refused loopback port), so the start-up scene moves straight on;
// and the common landscape shapes to lay a screen out on.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/scenes/scene_list.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/deployment_settings.h"
#include "engine/store/profile_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_pointer_driver.h"
#include "game/profile/static_variables.h"
#include "tests/support/headless_world.h"
#include "tests/support/ui_layout_check.h"

namespace content::test {

inline constexpr const char* kRefusedPromoUrl = "http://127.0.0.1:9/Apps.xml";

struct ScreenShape {
  const char* name;
  int width, height;
};
// From a window narrower than 4:3 to a 21:9 phone.
inline constexpr ScreenShape kScreenShapes[] = {
    {"900x700", 900, 700},  {"4:3", 1024, 768}, {"16:9", 1280, 720},
    {"19.5:9", 2340, 1080}, {"20:9", 1600, 720}, {"21:9", 2560, 1080},
};

class FrontendScenesTest : public sc::test::HeadlessWorldTest {
 protected:
  FrontendScenesTest() : savedWidth_(sc::Screen::width), savedHeight_(sc::Screen::height) {
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    game::StaticVariables::ResetProcessValues();
    sc::DeploymentSettings settings;
    settings.promotionListUrl = kRefusedPromoUrl;
    sc::DeploymentSettings::Set(settings);
    sc::AudioListener::SetVolume(1.0f);
    RegisterScenes(world.scenes());
  }
  ~FrontendScenesTest() override {
    sc::Screen::width = savedWidth_;
    sc::Screen::height = savedHeight_;
    sc::ProfileStore::Close();
    sc::AudioListener::SetVolume(1.0f);
  }

  const std::string& ActiveScene() { return world.activeScene().name(); }

  // Steps until `scene` is the active scene; false when it has not come within `maxFrames`. The
  // scene's objects start on the next frame.
  bool StepUntilScene(std::string_view scene, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && ActiveScene() != scene; ++i) Step();
    return ActiveScene() == scene;
  }

  // Loads the start-up scene and waits for the menu to start.
  void StartGame() {
    world.scenes().LoadScene(0);
    ASSERT_TRUE(StepUntilScene("0_Menu")) << "still in " << ActiveScene();
    Step();
  }

  sc::GameObject* Root(std::string_view name) {
    sc::GameObject* root = sc::GameObject::Find(name);
    EXPECT_NE(root, nullptr) << name;
    return root;
  }

  // Taps a widget by name under the root object `root` through the real input path, then lets
  // the effects that follow settle.
  void Tap(std::string_view root, std::string_view name, float settleSeconds = 1.0f) {
    sc::GameObject* r = Root(root);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(sc::UiTestInput::TapButton(world, r, name)) << name << " cannot be tapped";
    Step(2);
    StepSeconds(settleSeconds);
  }

  // The screen on show now, laid out on every shape (the canvases follow the screen each frame):
  // nothing overlaps, leaves the screen or spills out of its panel.
  void ExpectTidyOnEveryShape(const std::string& screen) {
    for (const ScreenShape& s : kScreenShapes) {
      SCOPED_TRACE(screen + " at " + s.name);
      sc::Screen::width = s.width;
      sc::Screen::height = s.height;
      Step();
      for (const std::string& problem : sc::test::LayoutProblems(world)) ADD_FAILURE() << problem;
    }
    sc::Screen::width = savedWidth_;
    sc::Screen::height = savedHeight_;
    Step();
  }

  sc::LogCapture log_;  // the game logs every step of the flow; keep test output readable

 private:
  int savedWidth_, savedHeight_;
};

}  // namespace content::test
