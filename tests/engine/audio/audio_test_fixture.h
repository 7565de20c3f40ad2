#pragma once
// A headless world whose audio runs on a chosen backend, with tone clips at 44.1 kHz.
#include <cmath>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "tests/support/headless_world.h"

namespace sc::test {

inline AudioClipPtr Tone(const char* name, float seconds, int channels = 1) {
  const int rate = 44100;
  const int frames = static_cast<int>(std::lround(seconds * rate));
  std::vector<float> samples(static_cast<size_t>(frames) * channels);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      samples[static_cast<size_t>(i) * channels + c] = 0.25f * std::sin(i * 0.05f);
  return AudioClip::Create(name, std::move(samples), channels, rate);
}

// Runs each test on the null backend and on OpenAL's loopback device (skipped when OpenAL cannot
// open one), so both backends are held to the same observable behaviour.
class AudioBackendTest : public HeadlessWorldTest,
                         public ::testing::WithParamInterface<AudioSystem::Backend> {
 protected:
  AudioBackendTest() {
    AudioListener::SetVolume(1.0f);
    AudioSystem::SetPreferredBackend(GetParam());
  }
  ~AudioBackendTest() override { AudioSystem::SetPreferredBackend(AudioSystem::Backend::Null); }

  void SetUp() override {
    if (audio().backend() != GetParam()) GTEST_SKIP() << "OpenAL loopback device unavailable";
  }

  AudioSystem& audio() { return world.Service<AudioSystem>(); }

  AudioSource* MakeSource(AudioClipPtr clip, GameObject* parent = nullptr) {
    return Make("source", parent)->AddComponent<AudioSource>(std::move(clip));
  }
};

inline std::string BackendName(const ::testing::TestParamInfo<AudioSystem::Backend>& info) {
  return info.param == AudioSystem::Backend::Null ? "Null" : "OpenALLoopback";
}

#define SC_AUDIO_BACKENDS(Suite)                                                             \
  INSTANTIATE_TEST_SUITE_P(Backends, Suite,                                                  \
                           ::testing::Values(::sc::AudioSystem::Backend::Null,               \
                                             ::sc::AudioSystem::Backend::OpenALLoopback),    \
                           ::sc::test::BackendName)

}  // namespace sc::test
