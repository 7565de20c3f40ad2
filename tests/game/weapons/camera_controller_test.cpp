/*
 * Checks how drags become a target yaw and pitch, how the shown rotation and field of view follow
 * those targets over time, and what keeps the camera still. Input goes through the simulated touch
 * or pointer, and the tests read rotationX and rotationY for the targets and finalRotation for the
 * smoothed result. A full-width drag is worth 180 degrees and a full-height one 90, before the
 * scaling of the control scheme. Play must be started before the camera is built, and a drag has
 * to be released and stepped before the next one counts as new.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_pointer_driver.h"
#include "game/weapons/zoom_slider.h"
#include "tests/game/weapons/look_view_fixture.h"

namespace game::test {
namespace {

using SV = StaticVariables;

class CameraControllerTest : public LookViewTest {
 protected:
  // The level is chosen before play starts and the camera is built. Tests that need another level
  // cannot use this fixture, since it would overwrite their choice.
  void SetUp() override {
    SV::mi_CurrentLevel = 2;  // clear of the first-level lock
    StartGamePlay();
    look = BuildLookCamera();
  }
  CameraController* look = nullptr;
};

TEST_F(CameraControllerTest, TimeScaleZeroHoldsTurnAndFieldOfView) {
  GameVar::GameControlles = GameVar::kTouchDrag;
  CameraController::_targetFieldOfView = 40.0f;
  // Frames still run at time scale zero, so both the drag and the pending change of field of view
  // get their chance to act and must not.
  sc::Time::timeScale = 0.0f;
  TouchDrag(0, {300, 360}, {940, 360});
  EXPECT_EQ(look->rotationX, 0.0f);
  EXPECT_EQ(look->finalRotation().x, 0.0f);
  EXPECT_EQ(camera->fieldOfView, 60.0f);

  // Back in play the field of view approaches 40 at 20 degrees a second and settles on it.
  sc::Time::timeScale = 1.0f;
  // Half a second at 20 degrees a second leads from 60 to 50. The full 20 degrees take 1 s, so
  // after 1.1 s the value must be exactly 40, without overshoot.
  StepSeconds(0.5f);
  EXPECT_NEAR(camera->fieldOfView, 50.0f, 0.2f);
  StepSeconds(0.6f);
  EXPECT_EQ(camera->fieldOfView, 40.0f);
}

TEST_F(CameraControllerTest, HoldsStillOutsideGamePlayAndWhileOnTheZoomSlider) {
  GameVar::GameControlles = GameVar::kTouchDrag;
  GameManager::_instance->m_GameState = GameManager::e_GameState::Pause;
  TouchDrag(0, {300, 360}, {940, 360});
  EXPECT_EQ(look->rotationX, 0.0f);
  // The first finger is lifted and the release stepped, so the second half begins with no touch
  // left over.
  input().TouchEnd(0, {940, 360});
  Step();

  GameManager::_instance->m_GameState = GameManager::e_GameState::GamePlay;
  auto* zoom = Make("ZoomSlider")->AddComponent<ZoomSlider>();
  Step();
  // The state is GamePlay again, so the slider flag alone has to hold the camera.
  zoom->Is_AtSlider = true;
  TouchDrag(1, {300, 360}, {940, 360});
  EXPECT_EQ(look->rotationX, 0.0f);
  EXPECT_EQ(look->finalRotation().x, 0.0f);
}

TEST_F(CameraControllerTest, HalfScreenTouchDragTurnsTheTargetYaw90Degrees) {
  GameVar::GameControlles = GameVar::kTouchDrag;
  look->_maxXAngle = 10.0f;  // not applied to touches
  TouchDrag(0, {300, 360}, {300 + kWidth / 2.0f, 360});
  EXPECT_FLOAT_EQ(look->rotationX, 90.0f);

  // The shown yaw follows at an exponential rate of 2 per second.
  float expected = 90.0f * 2.0f * sc::test::kFrame;
  // One frame in, the shown yaw is 90 · 2 / 60 = 3 degrees, while the target already stands at 90.
  EXPECT_NEAR(look->finalRotation().x, expected, 1e-3f);
  // The expected value is built with the same frame-by-frame step as the camera, not the exact
  // exponential, which would differ slightly. After 60 frames in all it is about 78 degrees.
  for (int i = 0; i < 59; ++i) {
    Step();
    expected += (90.0f - expected) * 2.0f * sc::test::kFrame;
  }
  EXPECT_NEAR(look->finalRotation().x, expected, 1e-2f);
  const float yaw = look->transform().localEulerAngles().y;
  // The camera adds a slow sway to the yaw: a cosine of the time since its origin, divided by 100,
  // so never more than 0.01 degrees.
  EXPECT_NEAR(yaw, expected + look->extraYVal, 1e-2f);
  EXPECT_NEAR(look->extraYVal, std::cos(sc::Time::time - look->driftOrigin()) / 100.0f, 1e-6f);
}

struct DragCase {
  const char* name;
  int scheme;
  sc::Vector2 delta;  // pixels
  // Becomes _maxXAngle, which limits the pointer only: a touch across the full width reaches 180
  // with a limit of 10, while the pointer stops at 30 + 0.75.
  float maxYaw;
  float yaw, pitch;   // targets after the drag
};

class CameraDragTable : public CameraControllerTest, public ::testing::WithParamInterface<DragCase> {};

// Checks the targets, which are set at once, so no smoothing enters the numbers. Half the width
// gives 90 · 60 / 60 = 90 by touch and 90 · 60 / 80 = 67.5 by pointer. A touch of 80 of 720 pixels
// gives 10 degrees of pitch, and a full height would give 90 but is cut to 23.
TEST_P(CameraDragTable, MapsTheDragOntoClampedTargets) {
  const DragCase& c = GetParam();
  GameVar::GameControlles = c.scheme;
  look->_maxXAngle = c.maxYaw;
  const sc::Vector2 from{640, 360};
  if (c.scheme == GameVar::kTouchDrag)
    TouchDrag(0, from, from + c.delta);
  else
    PointerDrag(from, from + c.delta);
  EXPECT_FLOAT_EQ(look->rotationX, c.yaw);
  EXPECT_FLOAT_EQ(look->rotationY, c.pitch);
}

// At T = 60: touches scale by T/60 and clamp pitch to [min + 1.5, max + 3], yaw unlimited; the
// pointer scales by T/80 and clamps both to [min + 0.75, max + 0.75].
INSTANTIATE_TEST_SUITE_P(
    Schemes, CameraDragTable,
    ::testing::Values(DragCase{"TouchRight", GameVar::kTouchDrag, {640, 0}, 180, 90, 0},
                      DragCase{"TouchFullWidthUnlimited", GameVar::kTouchDrag, {1280, 0}, 10, 180, 0},
                      DragCase{"TouchSmallUp", GameVar::kTouchDrag, {0, 80}, 180, 0, 10},
                      DragCase{"TouchUp", GameVar::kTouchDrag, {0, 720}, 180, 0, 23},
                      DragCase{"TouchDown", GameVar::kTouchDrag, {0, -720}, 180, 0, -18.5f},
                      DragCase{"PointerRight", GameVar::kPointerDrag, {640, 0}, 180, 67.5f, 0},
                      DragCase{"PointerYawClamp", GameVar::kPointerDrag, {1280, 0}, 30, 30.75f, 0},
                      DragCase{"PointerLeft", GameVar::kPointerDrag, {-640, 0}, 180, -67.5f, 0},
                      DragCase{"PointerUp", GameVar::kPointerDrag, {0, 720}, 180, 0, 20.75f},
                      DragCase{"PointerDown", GameVar::kPointerDrag, {0, -720}, 180, 0, -19.25f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CameraControllerTest, EachSchemeIgnoresTheOtherInput) {
  GameVar::GameControlles = GameVar::kPointerDrag;
  TouchDrag(0, {300, 360}, {940, 360});
  EXPECT_EQ(look->rotationX, 0.0f);
  // Lifted and stepped so that this finger is gone before the scheme changes to touch, where it
  // would begin to count.
  input().TouchEnd(0, {940, 360});
  Step();

  GameVar::GameControlles = GameVar::kTouchDrag;
  PointerDrag({300, 360}, {940, 360});
  EXPECT_EQ(look->rotationX, 0.0f);
}

// Each drag covers a quarter of the width, 45 degrees, and the two add up to 90. The same finger
// comes down 280 pixels from where it was lifted; counting that jump would add about 39 degrees.
TEST_F(CameraControllerTest, SecondDragContinuesFromWhereTheFirstLeftOff) {
  GameVar::GameControlles = GameVar::kTouchDrag;
  TouchDrag(0, {300, 360}, {620, 360});
  input().TouchEnd(0, {620, 360});
  Step();
  TouchDrag(0, {900, 360}, {1220, 360});
  EXPECT_FLOAT_EQ(look->rotationX, 90.0f);
}

class CameraHudTest : public CameraControllerTest {
 protected:
  // The base set-up comes first, as play and the camera must exist; the final step lets the new
  // button take its place before it is pressed.
  void SetUp() override {
    CameraControllerTest::SetUp();
    sc::Canvas* hud = sc::UiFactory::CreateCanvas("HUD", 10);
    fire = sc::UiFactory::CreateButton("Btn_Shoot", &hud->gameObject(),
                                       sc::UiPlacement::At({0, 0}, {150, 150}, {200, 200}))
               ->gameObject()
               .GetComponent<sc::RectTransform>();
    Step();
  }
  sc::RectTransform* fire = nullptr;
};

TEST_F(CameraHudTest, TouchOnTheFireButtonDoesNotTurnButASecondFingerDoes) {
  GameVar::GameControlles = GameVar::kTouchDrag;
  // Asserted, because a press that missed the button would make the rest of the test meaningless.
  ASSERT_TRUE(sc::UiTestInput::Press(world, *fire, 0));
  Step();
  // The finger slides well off the button and still does not turn the view: where a touch began
  // decides, not where it is now.
  sc::UiTestInput::MoveFinger(world, 0, {800, 400});
  Step();
  EXPECT_EQ(look->rotationX, 0.0f);

  // Finger 0 stays on the button; finger 1 drags half the screen.
  TouchDrag(1, {600, 360}, {1240, 360});
  EXPECT_FLOAT_EQ(look->rotationX, 90.0f);
}

// The first drag begins on the HUD and is ignored for its whole length. The second, begun on free
// screen after a release, turns by the usual 67.5 degrees.
TEST_F(CameraHudTest, PointerPressOnTheHudDoesNotTurn) {
  GameVar::GameControlles = GameVar::kPointerDrag;
  PointerDrag({150, 150}, {790, 150});
  EXPECT_EQ(look->rotationX, 0.0f);
  input().PointerButton(0, false);
  Step();
  PointerDrag({300, 360}, {940, 360});
  EXPECT_FLOAT_EQ(look->rotationX, 67.5f);
}

struct LockCase {
  int mode, level;
  bool locked;
};

// Built on LookViewTest directly, because mode and level have to be set before play starts and the
// other fixture's set-up forces level 2.
class CameraLockTable : public LookViewTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(CameraLockTable, OnlyTheFirstDinoLevelWaitsForTheTurnHint) {
  const LockCase& c = GetParam();
  SV::_iSelectedMode = game::HuntModeOf(c.mode);
  // The level is stored under the key of the mode being tested, so each mode is entered at its own
  // level.
  SV::CurrentLevelKey(game::HuntModeOf(c.mode)) = c.level;
  GameVar::GameControlles = GameVar::kTouchDrag;
  StartGamePlay();
  CameraController* look = BuildLookCamera();
  camera->fieldOfView = 50.0f;  // approaches the target of 60 only when free
  TouchDrag(0, {300, 360}, {940, 360});
  EXPECT_EQ(look->rotationX, c.locked ? 0.0f : 90.0f);
  // The lock holds the field of view as well as the turn: it stays at exactly 50 when locked and
  // has begun to move when free.
  EXPECT_EQ(camera->fieldOfView == 50.0f, c.locked);
}

// One locked case, then the same mode a level later and the other modes at level 1, so neither
// mode nor level alone is enough to lock.
INSTANTIATE_TEST_SUITE_P(Levels, CameraLockTable,
                         ::testing::Values(LockCase{0, 1, true}, LockCase{0, 2, false}, LockCase{1, 1, false},
                                           LockCase{2, 1, false}));

}  // namespace
}  // namespace game::test
