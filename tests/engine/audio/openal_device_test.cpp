// The real-device path: OpenAL Soft's null output driver stands in for a sound card. OpenAL reads
// its configuration once per process, so the driver is chosen before any test runs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "tests/engine/audio/audio_test_fixture.h"

namespace sc::test {
namespace {

const bool kNullDriverChosen = [] { return setenv("ALSOFT_DRIVERS", "null", 1) == 0; }();

class OpenAlDeviceTest : public HeadlessWorldTest {
 protected:
  OpenAlDeviceTest() {
    AudioListener::SetVolume(1.0f);
    AudioSystem::SetPreferredBackend(AudioSystem::Backend::OpenAL);
  }
  ~OpenAlDeviceTest() override { AudioSystem::SetPreferredBackend(AudioSystem::Backend::Null); }
};

TEST_F(OpenAlDeviceTest, OpensTheDeviceOrFallsBackWithOneWarning) {
  ASSERT_TRUE(kNullDriverChosen);
  LogCapture log(/*echo=*/true);
  AudioSystem& audio = world.Service<AudioSystem>();
  if (audio.backend() == AudioSystem::Backend::OpenAL)
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  else
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

  // Either way the source behaves. The device mixes in real time, so only paused positions
  // are compared.
  auto* s = Make("music")->AddComponent<AudioSource>(Tone("long", 20.0f, 2));
  s->SetVolume(0.5f);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  s->Pause();
  s->SetTime(3.0f);
  EXPECT_NEAR(s->time(), 3.0f, 1e-3f);
  EXPECT_NEAR(audio.MainVoiceGain(*s), 0.5f, 1e-6f);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  Step(5);
}

TEST(AudioSystemTest, DefaultsToTheNullBackend) {
  EXPECT_EQ(AudioSystem::preferredBackend(), AudioSystem::Backend::Null);
  World world;
  EXPECT_EQ(world.Service<AudioSystem>().backend(), AudioSystem::Backend::Null);
}

}  // namespace
}  // namespace sc::test
