/*
 * Drives a countdown or count-up timer through simulated frames and checks the text it writes.
 * MakeTimer builds a timer object with its own text label, the tests advance time with Step or
 * StepSeconds, and then they compare the label, the remaining time and the running flag. The label
 * starts as "untouched", so a timer that writes nothing can be told from one that writes a zero.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/mission/timer_handler.h"
#include "tests/support/headless_world.h"

namespace game {
namespace {

using Format = TimerHandler::e_TimeFormat;
using Type = TimerHandler::e_TimeType;

class TimerHandlerTest : public sc::test::HeadlessWorldTest {
 protected:
  TimerHandler* MakeTimer(float start, Type type, Format format, bool running = true) {
    sc::GameObject* obj = Make("Timer");
    auto* timer = obj->AddComponent<TimerHandler>();
    timer->Text_Timer = obj->AddComponent<sc::Text>();
    timer->Text_Timer->text = "untouched";
    timer->TimeInSec = start;
    timer->m_TimeType = type;
    timer->m_TimeFormat = format;
    timer->TimerCanRun = running;
    return timer;
  }
};

// Seconds are rounded up before they are split into minutes, so 599.2 becomes 600 and reads
// "10:00", not "09:60". Auto drops the minutes for 5.4567 and shows them for 65. The 57 matches
// 5456.7 thousandths modulo 100, rounded up.
TEST_F(TimerHandlerTest, FormatsRoundUp) {
  struct Case { float time; Format format; const char* text; };
  for (const Case& c : {Case{5.4567f, Format::SS, "06"}, Case{5.4567f, Format::SS_MS, "06:57s"},
                        Case{5.4567f, Format::MM_SS, "00:06"}, Case{5.4567f, Format::MM_SS_MS, "00:06:57s"},
                        Case{5.4567f, Format::Auto, "06:57s"}, Case{65.0f, Format::Auto, "01:05:0s"},
                        Case{7.0f, Format::SS, "07"}, Case{599.2f, Format::MM_SS, "10:00"}}) {
    TimerHandler* timer = MakeTimer(c.time, Type::Decrement, c.format);
    Step(1, 0.0f);  // a frame of no time: the text shows the start value
    EXPECT_EQ(timer->Text_Timer->text, c.text) << c.time << " format " << static_cast<int>(c.format);
    world.DestroyImmediate(&timer->gameObject());
  }
}

TEST_F(TimerHandlerTest, CountdownShowsMinutesAndStopsAtZero) {
  TimerHandler* timer = MakeTimer(65.0f, Type::Decrement, Format::MM_SS);
  Step();
  EXPECT_EQ(timer->Text_Timer->text, "01:05");
  // One second more than the 65 on the clock, so the countdown is sure to have ended. The values
  // kept below must then survive another second unchanged.
  StepSeconds(66.0f);
  EXPECT_FALSE(timer->TimerCanRun);
  EXPECT_LE(timer->TimeInSec, 0.0f);
  const std::string last = timer->Text_Timer->text;
  const float stoppedAt = timer->TimeInSec;
  StepSeconds(1.0f);
  EXPECT_EQ(timer->TimeInSec, stoppedAt);
  EXPECT_EQ(timer->Text_Timer->text, last);
}

TEST_F(TimerHandlerTest, LastCountdownFrameShowsZeroNotANegativeTime) {
  // The last frame steps past zero by a few milliseconds, or by more than a second on a long frame.
  struct Case { float start; float dt; Format format; const char* text; };
  for (const Case& c : {Case{0.01f, sc::test::kFrame, Format::SS_MS, "00:0s"},
                        Case{0.01f, sc::test::kFrame, Format::MM_SS_MS, "00:00:0s"},
                        Case{0.01f, sc::test::kFrame, Format::Auto, "00:0s"},
                        Case{0.5f, 2.0f, Format::SS, "00"}, Case{0.5f, 2.0f, Format::MM_SS, "00:00"}}) {
    TimerHandler* timer = MakeTimer(c.start, Type::Decrement, c.format);
    // The time itself may go negative, for example 0.5 - 2.0 = -1.5, while the text is held at
    // zero. Code that reads TimeInSec after the end must therefore allow for values below zero.
    Step(1, c.dt);
    EXPECT_LT(timer->TimeInSec, 0.0f);
    EXPECT_FALSE(timer->TimerCanRun);
    EXPECT_EQ(timer->Text_Timer->text, c.text) << c.start << " by " << c.dt << " format " << static_cast<int>(c.format);
    world.DestroyImmediate(&timer->gameObject());
  }
}

// A count-up that starts at 0 switches itself off without writing, just as a timer that was not
// running leaves its label alone. A count-up needs a start above zero.
TEST_F(TimerHandlerTest, StoppedOrZeroCountUpNeverWrites) {
  TimerHandler* stopped = MakeTimer(30.0f, Type::Decrement, Format::SS, false);
  TimerHandler* fromZero = MakeTimer(0.0f, Type::Increment, Format::SS);
  StepSeconds(2.0f);
  EXPECT_EQ(stopped->Text_Timer->text, "untouched");
  EXPECT_EQ(stopped->TimeInSec, 30.0f);
  EXPECT_EQ(fromZero->Text_Timer->text, "untouched");
  EXPECT_EQ(fromZero->TimeInSec, 0.0f);
  EXPECT_FALSE(fromZero->TimerCanRun);

  // 1.0 plus 0.5 gives 1.5, which rounds up to "02", so counting up rounds the same way as
  // counting down.
  TimerHandler* up = MakeTimer(1.0f, Type::Increment, Format::SS);
  StepSeconds(0.5f);
  EXPECT_EQ(up->Text_Timer->text, "02");
}

}  // namespace
}  // namespace game
