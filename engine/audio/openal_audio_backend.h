#pragma once
// Sound through OpenAL Soft: one AL source per voice, one AL buffer per clip (uploaded on first
// use, freed once the clip is gone). Sources are head-relative at the origin, so sound is 2D.
// State and position are read back from AL (AL_SOURCE_STATE, AL_SEC_OFFSET).
//
// Output::Device plays on the default device in real time (OpenAL's own mixing thread).
// Output::Loopback renders into memory from Advance(), so positions follow the frame clock
// exactly (tests, offline rendering).
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/voice_clock.h"
#include "engine/audio/voice_pool.h"

namespace sc {

class OpenAlAudioBackend : public AudioBackend {
 public:
  enum class Output { Device, Loopback };
  static constexpr int kLoopbackRate = 44100;

  // Opens the output; on failure returns nullptr and says why in `error` (nothing is logged).
  static std::unique_ptr<OpenAlAudioBackend> Open(Output output, std::string& error);
  ~OpenAlAudioBackend() override;
  OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
  OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

  const std::string& deviceName() const { return deviceName_; }
  // Clips currently held as AL buffers.
  size_t bufferCount() const { return buffers_.size(); }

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
  OpenAlAudioBackend() = default;

  // A voice with source == 0 found no free AL source: it is silent and keeps time in `clock`.
  struct Voice {
    ALuint source = 0;
    std::shared_ptr<const AudioClip> clip;
    VoiceClock clock;
    float gain = 1.0f;
  };
  struct CachedBuffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
  };

  // The live voice `v` with this backend's context current, or nullptr.
  Voice* Find(VoiceId v);
  const Voice* Find(VoiceId v) const;
  void MakeCurrent() const;
  static void ReleaseSource(Voice& voice);
  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
  void PurgeExpiredBuffers();
  static float MaxOffset(const AudioClip& clip);

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::string deviceName_;
  bool floatBuffers_ = false;
  LPALCRENDERSAMPLESSOFT renderSamples_ = nullptr;  // loopback only
  double renderCarry_ = 0.0;                        // frames owed to the next render
  std::vector<float> renderScratch_;
  bool warnedOutOfSources_ = false;

  VoicePool<Voice> voices_;
  std::unordered_map<uint64_t, CachedBuffer> buffers_;  // by AudioClip::id()
};

}  // namespace sc
