// The bot's look drag turns the real sniper and assault look cameras (the assault one at a low, the
// default and a high look sensitivity) onto wanted angles with either control scheme, lifting and
// pressing again for turns wider than one drag, and stays put at the pitch limit instead of
// running away.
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
#include "game/weapons/camera_controlles_assaults.h"
#include "game/weapons/checkslidervalue.h"
#include "tests/support/headless_world.h"

namespace autoplay {
namespace {

struct LookCase {
  bool touch = false;
  int sensitivity = -1;  // the assault look camera at this sensitivity; -1 the sniper one
};

class LookDragTest : public sc::test::HeadlessWorldTest, public ::testing::WithParamInterface<LookCase> {
 protected:
  bool touch() const { return GetParam().touch; }
  bool assault() const { return GetParam().sensitivity >= 0; }

  LookDragTest() {
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    game::StaticVariables::ResetProcessValues();
    game::StaticVariables::mi_CurrentLevel = 2;  // level 1 holds the view until the zoom hint
    sc::Screen::width = 1280;
    sc::Screen::height = 720;
    game::GameVar::GameControlles = touch() ? game::GameVar::kTouchDrag : game::GameVar::kPointerDrag;
    if (assault()) game::Checkslidervalue::Sensitivityvalue = GetParam().sensitivity;
    auto* gm = Make("GameManager")->AddComponent<game::GameManager>();
    sc::GameObject* rig = Make("Rig");
    rig->transform().SetRotation(sc::math::Euler(0.0f, 40.0f, 0.0f));  // angles are the rig's
    sc::GameObject* camObj = Make("SniperCamera", rig);
    camObj->AddComponent<sc::Camera>();
    look = assault() ? camObj->AddComponent<game::CameraControllesAssaults>() : camObj->AddComponent<game::CameraController>();
    look->_minYAngle = -20.0f;
    look->_maxYAngle = 20.0f;
    Step();
    gm->m_GameState = game::GameManager::e_GameState::GamePlay;
  }
  ~LookDragTest() override {
    game::GameVar::GameControlles = savedScheme_;
    game::Checkslidervalue::Sensitivityvalue = savedSensitivity_;
    sc::ProfileStore::Close();
  }

  LookControl Control() const {
    if (!assault()) return SniperLookControl(*look, touch());
    return AssaultLookControl(*look, touch(), game::CameraControllesAssaults::SensitivityDivisor(GetParam().sensitivity));
  }

  // Drives the drag toward `want` for `seconds`; returns the angles shown at the end.
  ViewAngles DriveFor(LookDrag& drag, ViewAngles want, float seconds) {
    const LookControl control = Control();
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      drag.Drive(ShownAngles(look->transform()), want, touch(), control.gain, control.limits);
      Step();
    }
    return ShownAngles(look->transform());
  }

  game::CameraController* look = nullptr;
  int savedScheme_ = game::GameVar::GameControlles;
  int savedSensitivity_ = game::Checkslidervalue::Sensitivityvalue;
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
  EXPECT_NEAR(shown.pitch, Control().limits.maxPitch, 0.05f);
  EXPECT_NEAR(shown.yaw, 10.0f, 0.05f);
  EXPECT_NEAR(drag.heading().pitch, Control().limits.maxPitch, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cameras, LookDragTest,
                         ::testing::Values(LookCase{false, -1}, LookCase{true, -1}, LookCase{false, 0}, LookCase{true, 5},
                                           LookCase{false, 5}, LookCase{true, 10}),
                         [](const auto& p) {
                           const std::string scheme = p.param.touch ? "Touch" : "Pointer";
                           if (p.param.sensitivity < 0) return "Sniper" + scheme;
                           return "Assault" + scheme + "Sensitivity" + std::to_string(p.param.sensitivity);
                         });

}  // namespace
}  // namespace autoplay
