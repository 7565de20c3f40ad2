/*
 * Runs two startup components in a headless world and checks the engine settings they leave
 * behind: a quality level chosen from graphics memory and the cull distances on the main camera.
 * Each test adds the component, steps the world so that it runs, then reads the result. Memory
 * size and quality level outlive a world, so the fixture saves them and puts them back.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "game/flow/camera_rendering_script.h"
#include "game/flow/quality_settings_in_game.h"
#include "tests/support/headless_world.h"

namespace game {
namespace {

class StartupSettings : public sc::test::HeadlessWorldTest {
 protected:
  ~StartupSettings() override {
    sc::SystemInfo::graphicsMemorySize = savedMemory_;
    sc::QualitySettings::SetQualityLevel(savedLevel_);
  }
  int savedMemory_ = sc::SystemInfo::graphicsMemorySize;
  int savedLevel_ = sc::QualitySettings::GetQualityLevel();
};

TEST_F(StartupSettings, QualityLevelFollowsGraphicsMemory) {
  struct Case {
    int memoryMb, level;
  };
  // The values sit on both sides of each limit: 512 still gives level 0 and 513 gives 3, 1024
  // still gives 3 and 1025 gives 5.
  for (const Case& c : {Case{256, 0}, Case{512, 0}, Case{513, 3}, Case{1024, 3}, Case{1025, 5}, Case{4096, 5}}) {
    // No case expects level 1, so a component that sets nothing fails instead of passing on the
    // previous case's level.
    sc::QualitySettings::SetQualityLevel(1);
    sc::SystemInfo::graphicsMemorySize = c.memoryMb;
    sc::GameObject* obj = Make("Quality");
    obj->AddComponent<QualitySettingsInGame>();
    Step();
    EXPECT_EQ(sc::QualitySettings::GetQualityLevel(), c.level) << c.memoryMb << " MB";
    world.Destroy(obj);
    Step();
  }
}

TEST_F(StartupSettings, HeadlessRunTakesTheDefaultMemoryAndAMiddleLevel) {
  // No window, so no driver report: the stated default stands and gives "Good", not the best level.
  ASSERT_EQ(sc::SystemInfo::graphicsMemorySize, sc::SystemInfo::kDefaultGraphicsMemoryMb);
  Make("Quality")->AddComponent<QualitySettingsInGame>();
  Step();
  EXPECT_EQ(sc::QualitySettings::GetQualityLevel(), 3);
  EXPECT_EQ(sc::QualitySettings::names()[3], "Good");
}

TEST_F(StartupSettings, MainCameraCullsLayerNineAtSeventyOnly) {
  sc::GameObject* cameraObj = Make("Main Camera");
  cameraObj->SetTag("MainCamera");
  auto* camera = cameraObj->AddComponent<sc::Camera>();
  // Filling with 5 first makes the zeros below prove that the script rewrites the other layers
  // too.
  camera->layerCullDistances.fill(5.0f);
  Make("Rendering")->AddComponent<CameraRenderingScript>();
  Step();

  for (int layer = 0; layer < 32; ++layer)
    EXPECT_EQ(camera->layerCullDistances[static_cast<size_t>(layer)], layer == 9 ? 70.0f : 0.0f) << layer;
  EXPECT_EQ(camera->CullDistance(9), 70.0f);
  // A stored distance of 0 sets no limit of its own, so the layer falls back to the far clip
  // plane.
  EXPECT_EQ(camera->CullDistance(0), camera->farClipPlane);
}

}  // namespace
}  // namespace game
