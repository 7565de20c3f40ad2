// The assault look camera: the sensitivity's divisor table (clamped), drags scaled by it in both
// control schemes, no first-level lock, key Z zooming.
#include <gtest/gtest.h>

#include "game/weapons/camera_controlles_assaults.h"
#include "game/weapons/checkslidervalue.h"
#include "tests/game/weapons/look_view_fixture.h"

namespace game::test {
namespace {

// The sensitivity is a static that outlives a test, so the destructor puts it back to 5. Without
// that, the last value a table sets would scale the drags of whichever test runs next in the
// process.
class AssaultLookTest : public LookViewTest {
 protected:
  ~AssaultLookTest() override { Checkslidervalue::Sensitivityvalue = 5; }

  // Limits of 20 degrees either way are set before the first step, and the step lets the component
  // start before a test sends it input.
  CameraControllesAssaults* BuildAssaultLook() {
    sc::GameObject* obj = Make("LookCamera");
    camera = obj->AddComponent<sc::Camera>();
    auto* look = obj->AddComponent<CameraControllesAssaults>();
    look->_minYAngle = -20.0f;
    look->_maxYAngle = 20.0f;
    Step();
    return look;
  }
};

// The table is not a straight line: sensitivity 1 to 4 lowers the divisor by 40 over three steps,
// 5 to 9 by 40 over four. Values below 0 read as 0 and values above 10 read as 10, so the divisor
// stays between 20 and 160 and cannot reach zero.
TEST(AssaultLookSensitivity, DivisorTableIsClampedToItsEnds) {
  struct Case {
    int sensitivity, divisor;
  };
  for (const Case c : {Case{-3, 160}, Case{0, 160}, Case{1, 140}, Case{4, 100}, Case{5, 80}, Case{9, 40},
                       Case{10, 20}, Case{11, 20}, Case{99, 20}})
    EXPECT_EQ(CameraControllesAssaults::SensitivityDivisor(c.sensitivity), c.divisor) << c.sensitivity;
}

// A full-width drag is worth 180 degrees times T / D, so a quarter is 45 · 60 / D: divisor 20
// gives 135, 80 gives 33.75 and 160 gives 16.875. Sensitivity 12 clamps to divisor 20 and so
// matches 10.
TEST_F(AssaultLookTest, AQuarterScreenDragTurnsBySensitivityInBothSchemes) {
  struct Case {
    int scheme;
    int sensitivity;
    float yaw;  // at T = 60
  };
  const Case cases[] = {{GameVar::kTouchDrag, 10, 135.0f}, {GameVar::kTouchDrag, 0, 16.875f},
                        {GameVar::kTouchDrag, 5, 33.75f},  {GameVar::kPointerDrag, 10, 135.0f},
                        {GameVar::kPointerDrag, 0, 16.875f}, {GameVar::kTouchDrag, 12, 135.0f}};
  StaticVariables::_iSelectedMode = HuntMode::Dino;
  StaticVariables::mi_CurrentLevel = 1;  // no first-level lock for the assault camera
  StartGamePlay();
  CameraControllesAssaults* look = BuildAssaultLook();
  int finger = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scheme " << c.scheme << " sensitivity " << c.sensitivity);
    GameVar::GameControlles = c.scheme;
    Checkslidervalue::Sensitivityvalue = c.sensitivity;
    // A drag adds to the target already there, so the yaw is zeroed to measure each case alone.
    look->rotationX = 0.0f;
    const sc::Vector2 from{400.0f, 300.0f}, to{400.0f + kWidth / 4.0f, 300.0f};
    if (c.scheme == GameVar::kTouchDrag) {
      // Each touch case uses a new finger id, so no drag can be taken for a continuation of the
      // last one.
      TouchDrag(++finger, from, to);
      input().TouchEnd(finger, to);
    } else {
      PointerDrag(from, to);
      input().PointerButton(0, false);
    }
    EXPECT_NEAR(look->rotationX, c.yaw, 1e-3f);
    // The release needs frames of its own to be seen before the next press.
    Step(2);
  }
}

// The drags are long enough to run into the limits, so the clamp alone decides the result. With T
// / D = 3 the pointer's range is -20 + 3 to 20 + 3, and the touch range is -20 + 1.5 to 20 + 3:
// only the lower end differs between the schemes.
TEST_F(AssaultLookTest, PitchLimitsWidenWithTheFieldOfViewOverTheDivisor) {
  StartGamePlay();
  CameraControllesAssaults* look = BuildAssaultLook();
  Checkslidervalue::Sensitivityvalue = 10;  // divisor 20: T / D = 3
  struct Case {
    int scheme;
    float dy;
    float pitch;
  };
  const Case cases[] = {{GameVar::kPointerDrag, kHeight, 23.0f}, {GameVar::kPointerDrag, -kHeight, -17.0f},
                        {GameVar::kTouchDrag, kHeight, 23.0f},   {GameVar::kTouchDrag, -kHeight, -18.5f}};
  int finger = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scheme " << c.scheme << " dy " << c.dy);
    GameVar::GameControlles = c.scheme;
    look->rotationY = 0.0f;
    const sc::Vector2 from{600.0f, 360.0f}, to{600.0f, 360.0f + c.dy};
    if (c.scheme == GameVar::kTouchDrag) {
      TouchDrag(++finger, from, to);
      input().TouchEnd(finger, to);
    } else {
      PointerDrag(from, to);
      input().PointerButton(0, false);
    }
    EXPECT_NEAR(look->rotationY, c.pitch, 1e-3f);
    Step(2);
  }
}

TEST_F(AssaultLookTest, KeyZTogglesTheZoomAndAPauseHoldsTheView) {
  GameManager* gm = StartGamePlay();
  CameraControllesAssaults* look = BuildAssaultLook();
  // Press and release fall in separate frames, so the key goes down once and the zoom toggles
  // once.
  input().Key(sc::KeyCode::Z, true);
  Step();
  input().Key(sc::KeyCode::Z, false);
  Step();
  EXPECT_TRUE(look->isZoomMode());

  // The zoom is on at this point, so a press accepted during the pause would switch it off;
  // finding it still on shows the key was ignored.
  gm->m_GameState = GameManager::e_GameState::Pause;
  input().Key(sc::KeyCode::Z, true);
  Step();
  input().Key(sc::KeyCode::Z, false);
  EXPECT_TRUE(look->isZoomMode()) << "no zoom toggle outside game play";
}

}  // namespace
}  // namespace game::test
