/*
 * Runs a clock from the per-frame update: the time is stepped, split into parts and written to the
 * label in the chosen format. A countdown ends at zero by clearing TimerCanRun, after which the
 * last text stays.
 */
#include "game/mission/timer_handler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace game {

SC_DEFINE_METHODS(TimerHandler, sc::Component, SC_METHOD(TimerHandler, TimerDec), SC_METHOD(TimerHandler, TimerInc),
                  SC_METHOD(TimerHandler, Update_TimeText));

void TimerHandler::Awake() { _instance = this; }

void TimerHandler::Update() {
  if (m_TimeType == e_TimeType::Decrement) TimerDec();
  if (m_TimeType == e_TimeType::Increment) TimerInc();
}

void TimerHandler::ComputeParts() {
  // The last countdown frame can step past zero; the clock never shows a negative time.
  const float shown = std::max(TimeInSec, 0.0f);
  // Rounds up, so a countdown shows zero seconds only when the time has run out: 59.2 s becomes
  // 60, which splits into 1 minute and 0 seconds.
  const int whole = static_cast<int>(std::ceil(shown));
  min = whole / 60;
  Sec = whole % 60;
  MilliSec = static_cast<int>(std::ceil(shown * 1000.0f)) % 100;
}

void TimerHandler::TimerDec() {
  if (TimeInSec > 0.0f && TimerCanRun) {
    TimeInSec -= sc::Time::deltaTime;
    ComputeParts();
    Update_TimeText();
  }
  // With 0.01 s left and a 0.02 s frame the time becomes -0.01; the text shows zero and the clock
  // stops in the same frame.
  if (TimeInSec <= 0.0f && TimerCanRun) TimerCanRun = false;
}

void TimerHandler::TimerInc() {
  if (TimeInSec > 0.0f && TimerCanRun) {
    TimeInSec += sc::Time::deltaTime;
    ComputeParts();
    Update_TimeText();
  }
  if (TimeInSec <= 0.0f && TimerCanRun) {
    TimerCanRun = false;
    sc::Log::Debug("---- Call Revive");
  }
}

std::string TimerHandler::Format(e_TimeFormat format, int minutes, int seconds, int millis) {
  switch (format) {
    // Drops the minutes, so 65 s reads 05.
    case e_TimeFormat::SS: return fmt::format("{:02}", seconds);
    case e_TimeFormat::SS_MS: return fmt::format("{:02}:{}s", seconds, millis);
    case e_TimeFormat::MM_SS: return fmt::format("{:02}:{:02}", minutes, seconds);
    case e_TimeFormat::MM_SS_MS: return fmt::format("{:02}:{:02}:{}s", minutes, seconds, millis);
    // Picks by length: 65 s takes the form with minutes, 59 s the one without.
    case e_TimeFormat::Auto:
      return minutes > 0 ? Format(e_TimeFormat::MM_SS_MS, minutes, seconds, millis)
                         : Format(e_TimeFormat::SS_MS, minutes, seconds, millis);
  }
  return {};
}

void TimerHandler::Update_TimeText() {
  if (Text_Timer) Text_Timer->text = Format(m_TimeFormat, min, Sec, MilliSec);
}

}  // namespace game
