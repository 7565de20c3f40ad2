/*
 * Feeds raw touch, pointer, key and wheel events into the world's InputState and reads the result
 * back through the static Input calls. Events queued between two steps show up at the next Step,
 * which also moves touch phases on and turns movement into per-frame deltas and axis values.
 */
#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "tests/support/headless_world.h"

namespace sc::test {

using InputTest = HeadlessWorldTest;

TEST_F(InputTest, TouchPhasesAcrossFramesWithTwoFingers) {
  InputState& in = world.input();
  in.TouchBegin(0, {100, 100});
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  in.TouchMove(0, {110, 95});
  in.TouchBegin(1, {500, 300});
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(in.FindTouch(0)->phase, TouchPhase::Moved);
  // The delta runs from the last position to the new one: 110 - 100 = 10 and 95 - 100 = -5.
  EXPECT_EQ(in.FindTouch(0)->deltaPosition, Vector2(10, -5));
  EXPECT_EQ(in.FindTouch(1)->phase, TouchPhase::Began);
  Step();
  EXPECT_EQ(in.FindTouch(0)->phase, TouchPhase::Stationary);
  in.TouchEnd(0, {110, 95});
  Step();
  EXPECT_EQ(in.FindTouch(0)->phase, TouchPhase::Ended);
  Step();
  // Ended is reported for one frame, then the touch is dropped. Finger 1 is still down, so the
  // count falls to one.
  EXPECT_EQ(in.FindTouch(0), nullptr);
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreSeenOnTwoFrames) {
  InputState& in = world.input();
  in.TouchBegin(3, {10, 10});
  in.TouchEnd(3, {10, 10});
  in.PointerButton(0, true);
  in.PointerButton(0, false);
  in.Key(KeyCode::F, true);
  in.Key(KeyCode::F, false);
  Step();
  EXPECT_EQ(in.FindTouch(3)->phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F));
  Step();
  EXPECT_EQ(in.FindTouch(3)->phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::F));
}

TEST_F(InputTest, AxesFromKeysPointerAndWheel) {
  InputState& in = world.input();
  in.PointerMove({100, 100});
  // This step settles the pointer at (100, 100), so the next move is measured from there.
  Step();
  in.Key(KeyCode::D, true);
  in.Key(KeyCode::S, true);
  in.PointerMove({130, 80});
  in.Scroll(2.0f);
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -1.0f);
  // The pointer moved by (30, -20) and the axes give a tenth of that, 3 and -2. The wheel is
  // scaled the same way, from 2 to 0.2.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "motion lasts one frame";
  EXPECT_TRUE(Input::GetKey(KeyCode::D));
  in.Key(KeyCode::Space, true);
  Step();
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
}

}  // namespace sc::test
