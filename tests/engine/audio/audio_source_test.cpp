/*
 * Plays generated tones through audio sources and checks position, playing state and voice gains
 * as frames pass. The same tests run on the null backend and on OpenAL's loopback device, so both
 * have to agree. Step moves the world at 60 frames a second, which makes 30 frames half a second
 * of sound. A source has one main clip, whose position time() reports, and one-shots that play
 * over it from a pool shared with other sources.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "tests/engine/audio/audio_test_fixture.h"

namespace sc::test {
namespace {

// Seconds, when used on positions. One frame is about 0.017 s, so being a frame out fails the
// test.
constexpr float kTol = 2e-3f;

using AudioSourceTest = AudioBackendTest;
// The TEST_P bodies below run through this instantiation, once for each backend.
SC_AUDIO_BACKENDS(AudioSourceTest);

struct PlaybackCase {
  float pitch;
  bool loop;
  int frames;  // at 60 frames a second
  // 0 when the clip has run out, because a finished source rewinds.
  float expectedTime;
  bool expectedPlaying;
};

TEST_P(AudioSourceTest, PositionAdvancesByRealTimeTimesPitch) {
  // For example, 75 frames at pitch 2 cover 1.25 × 2 = 2.5 s of a 2 s clip: without looping it has
  // ended, and with looping it stands at 0.5.
  const PlaybackCase cases[] = {
      {1.0f, false, 30, 0.5f, true},  {2.0f, false, 30, 1.0f, true},
      {0.5f, false, 60, 0.5f, true},  {2.0f, false, 75, 0.0f, false},  // ran out at 1 s
      {1.0f, false, 150, 0.0f, false}, {1.0f, true, 150, 0.5f, true},  // wrapped once
      {2.0f, true, 75, 0.5f, true},
  };
  auto clip = Tone("two-seconds", 2.0f);
  for (const PlaybackCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " loop " << c.loop << " frames "
                                    << c.frames);
    AudioSource* s = MakeSource(clip);
    s->SetPitch(c.pitch);
    s->SetLoop(c.loop);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Step(c.frames);
    EXPECT_NEAR(s->time(), c.expectedTime, kTol);
    EXPECT_EQ(s->isPlaying(), c.expectedPlaying);
    s->Stop();
  }
}

TEST_P(AudioSourceTest, AudioKeepsRunningAtTimeScaleZero) {
  AudioSource* s = MakeSource(Tone("tone", 2.0f));
  s->Play();
  // Frames still pass at this scale, so the sound moves on by 0.5 s while scaled time stands
  // still.
  Time::timeScale = 0.0f;
  Step(30);
  Time::timeScale = 1.0f;
  EXPECT_NEAR(s->time(), 0.5f, kTol);
}

TEST_P(AudioSourceTest, SettingTimeSeeksAndMarksTheNextStart) {
  auto clip = Tone("tone", 2.0f);
  AudioSource* s = MakeSource(clip);
  s->Play();
  Step(30);
  s->SetTime(1.5f);  // playing: moves at once
  EXPECT_NEAR(s->time(), 1.5f, kTol);
  Step(15);
  EXPECT_NEAR(s->time(), 1.75f, kTol);

  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
  s->SetTime(0.25f);  // stopped: where Play starts
  EXPECT_FALSE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.25f, kTol);
  s->Play();
  Step(30);
  EXPECT_NEAR(s->time(), 0.75f, kTol);

  // A plain Play restarts a playing clip from the beginning; a seek past the end clamps.
  s->Play();
  Step(6);
  EXPECT_NEAR(s->time(), 0.1f, kTol);
  // Clamped to the clip's end, so the source finishes within the next frames and rewinds to 0.
  s->SetTime(99.0f);
  Step(6);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_P(AudioSourceTest, NewClipStopsTheOldOneAndKeepsTheSeekForPlay) {
  // The reload pattern: clip, then time, then play.
  AudioSource* s = MakeSource(Tone("ready", 2.0f));
  s->Play();
  Step(30);
  // Read before SetClip, which stops the source. The new clip then starts at 0.5 and stands at 1.0
  // after 30 frames.
  const float sampled = s->time();
  s->SetClip(Tone("reload", 3.0f));
  EXPECT_FALSE(s->isPlaying());
  s->SetTime(sampled);
  s->Play();
  Step(30);
  EXPECT_NEAR(s->time(), 1.0f, kTol);
  EXPECT_EQ(s->clip()->name(), "reload");
}

TEST_P(AudioSourceTest, PauseKeepsPositionAndPlayResumes) {
  AudioSource* s = MakeSource(Tone("tone", 2.0f));
  s->Play();
  Step(30);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  // These paused frames do not count, so the position stays at 0.5.
  Step(30);
  EXPECT_NEAR(s->time(), 0.5f, kTol);
  s->UnPause();
  Step(15);
  EXPECT_NEAR(s->time(), 0.75f, kTol);
  s->Pause();
  s->Play();  // resumes rather than restarts
  Step(15);
  EXPECT_NEAR(s->time(), 1.0f, kTol);
}

TEST_P(AudioSourceTest, OneShotPlaysOverTheMainClip) {
  AudioSource* s = MakeSource(Tone("music", 2.0f));
  s->SetLoop(true);
  s->SetVolume(0.8f);
  s->Play();
  Step(30);
  s->PlayOneShot(Tone("click", 0.25f), 0.5f);
  s->PlayOneShot(Tone("click2", 0.25f));
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5f, kTol);
  // Each gain is the source's volume times the shot's own scale, in the order started: 0.8 × 0.5 =
  // 0.4, then 0.8 × 1.
  const std::vector<float> gains = audio().OneShotGains(*s);
  ASSERT_EQ(gains.size(), 2u);
  EXPECT_NEAR(gains[0], 0.4f, 1e-5f);
  EXPECT_NEAR(gains[1], 0.8f, 1e-5f);

  Step(30);  // the one-shots are over, the music plays on
  EXPECT_TRUE(audio().OneShotGains(*s).empty());
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 1.0f, kTol);

  s->PlayOneShot(Tone("click", 0.25f));
  s->Stop();  // stops everything
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(audio().OneShotGains(*s).empty());
}

TEST_P(AudioSourceTest, OneShotAloneCountsAsPlaying) {
  AudioSource* s = MakeSource(nullptr);
  s->Play();  // no clip: nothing
  EXPECT_FALSE(s->isPlaying());
  s->PlayOneShot(Tone("step", 0.25f));
  EXPECT_TRUE(s->isPlaying());
  // 20 frames are 0.33 s, longer than the 0.25 s clip.
  Step(20);
  EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioSourceTest, FullOneShotPoolTakesOverTheOldest) {
  auto clip = Tone("shot", 1.0f);
  std::vector<AudioSource*> sources;
  // Runs to kOneShotVoices inclusive, one shot more than the pool holds. The Step in each pass
  // gives the shots different ages, so the first is clearly the oldest. The 1 s clip has to
  // outlast the loop, or shots would end by themselves.
  for (int i = 0; i <= AudioSystem::kOneShotVoices; ++i) {
    sources.push_back(MakeSource(nullptr));
    sources.back()->PlayOneShot(clip);
    Step();
  }
  EXPECT_FALSE(sources.front()->isPlaying());
  for (size_t i = 1; i < sources.size(); ++i) EXPECT_TRUE(sources[i]->isPlaying()) << i;
}

TEST_P(AudioSourceTest, GlobalVolumeScalesEveryVoice) {
  AudioSource* s = MakeSource(Tone("music", 2.0f));
  s->SetVolume(0.8f);
  s->Play();
  s->PlayOneShot(Tone("click", 1.0f), 0.5f);
  EXPECT_NEAR(audio().MainVoiceGain(*s), 0.8f, 1e-5f);

  AudioListener::SetVolume(0.25f);
  // 0.8 × 0.25 = 0.2, and the one-shot's scale of 0.5 brings that to 0.1. Voices already playing
  // follow the change.
  EXPECT_NEAR(s->effectiveGain(), 0.2f, 1e-6f);
  EXPECT_NEAR(audio().MainVoiceGain(*s), 0.2f, 1e-5f);
  EXPECT_NEAR(audio().OneShotGains(*s).at(0), 0.1f, 1e-5f);

  // Muting silences one-shots as well as the main clip.
  s->SetMute(true);
  EXPECT_FLOAT_EQ(audio().MainVoiceGain(*s), 0.0f);
  EXPECT_FLOAT_EQ(audio().OneShotGains(*s).at(0), 0.0f);
  s->SetMute(false);

  AudioListener::SetVolume(3.0f);  // clamped
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_NEAR(audio().MainVoiceGain(*s), 0.8f, 1e-5f);
  // The volume is static, so the 0 left here lasts until the fixture's constructor sets it to 1
  // for the next test.
  AudioListener::SetVolume(0.0f);
  EXPECT_FLOAT_EQ(audio().MainVoiceGain(*s), 0.0f);
  EXPECT_TRUE(s->isPlaying());  // silent, not stopped
}

// The ways a source can be switched off: its own object, an object above it, or the component
// alone.
enum class SwitchOff { Object, Parent, Component };

TEST_P(AudioSourceTest, SwitchedOffSourceStopsAndRefusesToPlay) {
  for (SwitchOff how : {SwitchOff::Object, SwitchOff::Parent, SwitchOff::Component}) {
    SCOPED_TRACE(static_cast<int>(how));
    GameObject* parent = Make("parent");
    AudioSource* s = MakeSource(Tone("music", 2.0f), parent);
    auto setOn = [&](bool on) {
      if (how == SwitchOff::Object) s->gameObject().SetActive(on);
      if (how == SwitchOff::Parent) parent->SetActive(on);
      if (how == SwitchOff::Component) s->SetEnabled(on);
    };
    s->Play();
    s->PlayOneShot(Tone("click", 1.0f));
    Step(10);
    setOn(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    // Calls made while switched off are dropped, not queued, so switching on again starts nothing.
    s->Play();
    s->PlayOneShot(Tone("click", 1.0f));
    EXPECT_FALSE(s->isPlaying());
    setOn(true);
    EXPECT_FALSE(s->isPlaying());  // playOnAwake is off
    s->Play();
    EXPECT_TRUE(s->isPlaying());
  }
}

TEST_P(AudioSourceTest, PlayOnAwakePlaysWhenSwitchedOn) {
  GameObject* obj = Make("ambience");
  // Inactive before the source is added, so the flag is set before the source is first switched
  // on.
  obj->SetActive(false);
  auto* s = obj->AddComponent<AudioSource>(Tone("wind", 2.0f));
  s->SetPlayOnAwake(true);
  EXPECT_FALSE(s->isPlaying());
  obj->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  obj->SetActive(false);
  obj->SetActive(true);  // again each time it is switched on
  EXPECT_TRUE(s->isPlaying());
}

TEST_P(AudioSourceTest, DestroyedSourceReleasesItsVoices) {
  AudioSource* s = MakeSource(Tone("music", 2.0f));
  s->Play();
  s->PlayOneShot(Tone("click", 1.0f));
  world.Destroy(&s->gameObject());
  Step();
  AudioSource* next = MakeSource(nullptr);
  next->PlayOneShot(Tone("click", 1.0f));
  // Exactly one gain shows that the new source has its own shot and nothing left over from the
  // destroyed one.
  EXPECT_EQ(audio().OneShotGains(*next).size(), 1u);
  Step(10);
  EXPECT_TRUE(next->isPlaying());
}

}  // namespace
}  // namespace sc::test
