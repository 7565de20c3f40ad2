#pragma once
// What the audio system asks of a sound output: numbered voices that each play one clip with a
// gain, pitch and loop flag, and report their state and position. Implemented by the null backend
// (positions kept by arithmetic) and the OpenAL Soft backend.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace sc {

using VoiceId = uint32_t;
inline constexpr VoiceId kNoVoice = 0;

enum class VoiceState { Stopped, Playing, Paused };

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // A new stopped voice with no clip, gain 1, pitch 1, no loop. Never fails (a backend out of
  // hardware voices keeps a silent one that still tracks time).
  virtual VoiceId CreateVoice() = 0;
  virtual void DestroyVoice(VoiceId v) = 0;

  // Stops the voice and gives it a clip (or none).
  virtual void SetClip(VoiceId v, std::shared_ptr<const AudioClip> clip) = 0;
  virtual void SetGain(VoiceId v, float gain) = 0;
  virtual void SetPitch(VoiceId v, float pitch) = 0;  // >= 0
  virtual void SetLooping(VoiceId v, bool loop) = 0;

  // Plays from `offset` seconds into the clip (restarting a playing voice).
  virtual void Start(VoiceId v, float offset) = 0;
  virtual void Pause(VoiceId v) = 0;   // a playing voice keeps its position
  virtual void Resume(VoiceId v) = 0;  // a paused voice plays on
  virtual void Stop(VoiceId v) = 0;    // position back to 0
  // Moves a playing or paused voice to `seconds` (within the clip).
  virtual void Seek(VoiceId v, float seconds) = 0;

  virtual VoiceState State(VoiceId v) const = 0;
  // Seconds into the clip; 0 when stopped.
  virtual float Time(VoiceId v) const = 0;
  // The gain the voice plays at (for tests and diagnostics).
  virtual float Gain(VoiceId v) const = 0;

  // Called once a frame with real (unscaled) elapsed seconds. Backends that play in real time on
  // their own thread only advance their silent voices here.
  virtual void Advance(double seconds) = 0;
};

}  // namespace sc
