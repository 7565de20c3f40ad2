#pragma once
// Playback position of a voice kept by arithmetic: elapsed time × pitch, stopping at the end of
// a non-looping clip and wrapping a looping one. The null backend is made of these; the OpenAL
// backend uses one for a voice it could not give a hardware source.
#include "engine/audio/audio_backend.h"

namespace sc {

struct VoiceClock {
  VoiceState state = VoiceState::Stopped;
  double position = 0.0;  // seconds into the clip
  double length = 0.0;    // clip length in seconds
  float pitch = 1.0f;
  bool loop = false;

  void Start(double offset);
  void Stop() {
    state = VoiceState::Stopped;
    position = 0.0;
  }
  void Pause() {
    if (state == VoiceState::Playing) state = VoiceState::Paused;
  }
  void Resume() {
    if (state == VoiceState::Paused) state = VoiceState::Playing;
  }
  void Seek(double seconds);
  void Advance(double seconds);
  float Time() const { return state == VoiceState::Stopped ? 0.0f : static_cast<float>(position); }
};

}  // namespace sc
