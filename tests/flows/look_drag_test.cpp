// The bot's look drag turns the real sniper look camera onto wanted angles with either control
// scheme, lifting and pressing again for turns wider than one drag, and stays put at the pitch
// limit instead of running away.
#include <gtest/gtest.h>

#include <cmath>

#include "app/autoplay/hands.h"
#include "app/autoplay/look_drag.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/store/profile_store.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/game_manager.h"
#include "game/profile/game_var.h"
#include "game/profile/static_variables.h"
#include "game/weapons/camera_controller.h"
#include "tests/support/headless_world.h"

namespace autoplay {
namespace {

class LookDragTest : public sc::test::HeadlessWorldTest, public ::testing::WithParamInterface<bool> {
 protected:
  LookDragTest() {
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    game::StaticVariables::ResetProcessValues();
    game::StaticVariables::mi_CurrentLevel = 2;  // level 1 holds the view until the zoom hint
    sc::Screen::width = 1280;
    sc::Screen::height = 720;
    game::GameVar::GameControlles = GetParam() ? game::GameVar::kTouchDrag : game::GameVar::kPointerDrag;
    auto* gm = Make("GameManager")->AddComponent<game::GameManager>();
    sc::GameObject* rig = Make("Rig");
    rig->transform().SetRotation(sc::math::Euler(0.0f, 40.0f, 0.0f));  // angles are the rig's
    sc::GameObject* camObj = Make("SniperCamera", rig);
    camObj->AddComponent<sc::Camera>();
    look = camObj->AddComponent<game::CameraController>();
    look->_minYAngle = -20.0f;
    look->_maxYAngle = 20.0f;
    Step();
    gm->m_GameState = game::GameManager::e_GameState::GamePlay;
  }
  ~LookDragTest() override {
    game::GameVar::GameControlles = savedScheme_;
    sc::ProfileStore::Close();
  }

  LookLimits Limits() const {
    const float T = game::CameraController::_targetFieldOfView;
    if (GetParam()) return {-1e9f, 1e9f, look->_minYAngle + T / 40.0f, look->_maxYAngle + T / 20.0f};
    const float k = T / 80.0f;
    return {look->_minXAngle + k, look->_maxXAngle + k, look->_minYAngle + k, look->_maxYAngle + k};
  }

  // Drives the drag toward `want` for `seconds`; returns the angles shown at the end.
  ViewAngles DriveFor(LookDrag& drag, ViewAngles want, float seconds) {
    const DragGain gain = GainFor(GetParam(), game::CameraController::_targetFieldOfView, 1280, 720);
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      drag.Drive(ShownAngles(look->transform()), want, GetParam(), gain, Limits());
      Step();
    }
    return ShownAngles(look->transform());
  }

  game::CameraController* look = nullptr;
  int savedScheme_ = game::GameVar::GameControlles;
};

TEST_P(LookDragTest, TurnsOntoTheWantedAnglesAndStaysThere) {
  Hands hands(world);
  LookDrag drag(world, hands);
  // A small correction, a turn wider than one drag, a turn back across the start, a look down.
  for (const ViewAngles want : {ViewAngles{3.5f, 1.25f}, ViewAngles{95.0f, 8.0f}, ViewAngles{-60.0f, -12.0f},
                                ViewAngles{-59.7f, -12.1f}}) {
    const ViewAngles shown = DriveFor(drag, want, 6.0f);
    // The idle drift adds up to 0.01 degrees.
    EXPECT_NEAR(shown.yaw, want.yaw, 0.03f) << want.yaw << ", " << want.pitch;
    EXPECT_NEAR(shown.pitch, want.pitch, 0.03f) << want.yaw << ", " << want.pitch;
  }
  EXPECT_TRUE(drag.ready());
}

TEST_P(LookDragTest, AWantBeyondThePitchLimitEndsAtTheLimit) {
  Hands hands(world);
  LookDrag drag(world, hands);
  const ViewAngles shown = DriveFor(drag, {10.0f, 80.0f}, 8.0f);
  EXPECT_NEAR(shown.pitch, Limits().maxPitch, 0.05f);
  EXPECT_NEAR(shown.yaw, 10.0f, 0.05f);
  EXPECT_NEAR(drag.heading().pitch, Limits().maxPitch, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Schemes, LookDragTest, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Touch" : "Pointer"; });

}  // namespace
}  // namespace autoplay
