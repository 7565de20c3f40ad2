#include "engine/audio/voice_clock.h"

#include <algorithm>
#include <cmath>

namespace sc {

void VoiceClock::Start(double offset) {
  if (length <= 0.0) {
    Stop();
    return;
  }
  state = VoiceState::Playing;
  position = std::clamp(offset, 0.0, length);
  Advance(0.0);  // an offset at the very end ends (or wraps) at once
}

void VoiceClock::Seek(double seconds) {
  if (state == VoiceState::Stopped) return;
  position = std::clamp(seconds, 0.0, length);
}

void VoiceClock::Advance(double seconds) {
  if (state != VoiceState::Playing) return;
  position += seconds * pitch;
  if (position < length) return;
  if (loop && length > 0.0)
    position = std::fmod(position, length);
  else
    Stop();
}

}  // namespace sc
