#pragma once
// The world's sound output. Picks its backend when created (first use):
//   Backend::Null            silent; positions advance by real frame time × pitch (default)
//   Backend::OpenAL          OpenAL Soft on the default device; with no device it falls back to
//                            Null and logs one warning
//   Backend::OpenALLoopback  OpenAL Soft rendering into memory once a frame (deterministic)
// The app asks for OpenAL before the first sound plays (window mode); headless runs and tests
// keep Null.
//
// Each AudioSource gets one voice for its main clip; one-shots share a pool of kOneShotVoices
// voices (the oldest is taken over when all are busy). Sound advances in EndOfFrame by
// Time::unscaledDeltaTime: a time scale of 0 does not pause audio, the game pauses sources itself.
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/world_service.h"

namespace sc {

class AudioSource;

class AudioSystem : public WorldService {
 public:
  enum class Backend { Null, OpenAL, OpenALLoopback };
  static constexpr int kOneShotVoices = 16;

  // Read when an AudioSystem is created; later changes affect the next world.
  static void SetPreferredBackend(Backend b);
  static Backend preferredBackend();

  explicit AudioSystem(World& world);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  Backend backend() const { return active_; }
  AudioBackend& output() { return *backend_; }
  const AudioBackend& output() const { return *backend_; }

  void EndOfFrame() override;

  // Pushes every voice's gain again (the global volume changed).
  void ApplyGains();

  // Gains as the backend plays them, for tests and diagnostics: the main clip of `source`
  // (0 when it has no voice yet) and each of its one-shots still playing or paused.
  float MainVoiceGain(const AudioSource& source) const;
  std::vector<float> OneShotGains(const AudioSource& source) const;

 private:
  friend class AudioSource;
  struct OneShot {
    VoiceId voice = kNoVoice;
    AudioSource* owner = nullptr;
    float volumeScale = 1.0f;
    uint64_t serial = 0;  // start order, to take over the oldest
  };

  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  void PlayOneShot(AudioSource& owner, AudioClipPtr clip, float volumeScale);
  template <class F>
  void ForOneShotsOf(const AudioSource& owner, F&& f);
  void StopOneShots(const AudioSource& owner);
  void PauseOneShots(const AudioSource& owner);
  void ResumeOneShots(const AudioSource& owner);
  void UpdateOneShots(const AudioSource& owner);  // gain and pitch follow the owner
  bool AnyOneShotPlaying(const AudioSource& owner) const;

  std::unique_ptr<AudioBackend> backend_;
  Backend active_ = Backend::Null;
  std::vector<AudioSource*> sources_;
  std::vector<OneShot> oneShots_;
  uint64_t oneShotSerial_ = 0;
};

}  // namespace sc
