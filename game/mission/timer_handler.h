#pragma once
// A clock display: counts a time up or down each frame and writes it in one of five formats.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace game {

class TimerHandler : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  enum class e_TimeType : int { Increment = 0, Decrement = 1 };
  enum class e_TimeFormat : int { SS = 0, SS_MS = 1, MM_SS = 2, MM_SS_MS = 3, Auto = 4 };

  static inline sc::Ref<TimerHandler> _instance;
  sc::Ref<sc::Text> Text_Timer;
  float TimeInSec = 0.0f;
  float mf_ElapsedTime = 0.0f;  // not used
  e_TimeType m_TimeType = e_TimeType::Increment;
  e_TimeFormat m_TimeFormat = e_TimeFormat::SS;
  bool TimerCanRun = false;

  void Awake() override;
  void Update() override;

  void TimerDec();
  void TimerInc();
  void Update_TimeText();

  // The text of the format for the given parts (min, Sec, MilliSec).
  static std::string Format(e_TimeFormat format, int minutes, int seconds, int millis);

 private:
  void ComputeParts();

  int min = 0;
  int Sec = 0;
  int MilliSec = 0;
};

}  // namespace game
