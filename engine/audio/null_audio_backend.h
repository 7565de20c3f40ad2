#pragma once
// The silent backend of headless runs and tests: every voice is a VoiceClock advanced by the
// frame's real time.
#include "engine/audio/audio_backend.h"
#include "engine/audio/voice_clock.h"
#include "engine/audio/voice_pool.h"

namespace sc {

class NullAudioBackend : public AudioBackend {
 public:
  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId v) override;
  void SetClip(VoiceId v, std::shared_ptr<const AudioClip> clip) override;
  void SetGain(VoiceId v, float gain) override;
  void SetPitch(VoiceId v, float pitch) override;
  void SetLooping(VoiceId v, bool loop) override;
  void Start(VoiceId v, float offset) override;
  void Pause(VoiceId v) override;
  void Resume(VoiceId v) override;
  void Stop(VoiceId v) override;
  void Seek(VoiceId v, float seconds) override;
  VoiceState State(VoiceId v) const override;
  float Time(VoiceId v) const override;
  float Gain(VoiceId v) const override;
  void Advance(double seconds) override;

 private:
  struct Voice {
    VoiceClock clock;
    float gain = 1.0f;
  };

  VoicePool<Voice> voices_;
};

}  // namespace sc
