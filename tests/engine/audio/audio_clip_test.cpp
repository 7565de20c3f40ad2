/*
 * Builds clips from raw samples and checks the frame count, length and stored values that come
 * out. Float and 16-bit input are covered, along with formats that are refused.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace sc {
namespace {

TEST(AudioClipTest, FramesAndLengthFollowChannelsAndRate) {
  auto mono = AudioClip::Create("mono", std::vector<float>(22050, 0.5f), 1, 22050);
  EXPECT_EQ(mono->samples(), 22050);
  EXPECT_FLOAT_EQ(mono->length(), 1.0f);

  // 44101 samples over 2 channels make 22050 whole frames, which at 44100 a second last 0.5 s.
  auto stereo = AudioClip::Create("stereo", std::vector<float>(44101, 0.0f), 2, 44100);
  EXPECT_EQ(stereo->channels(), 2);
  EXPECT_EQ(stereo->samples(), 22050);  // the odd trailing sample is dropped
  EXPECT_EQ(stereo->data().size(), 44100u);
  EXPECT_FLOAT_EQ(stereo->length(), 0.5f);
  EXPECT_NE(mono->id(), stereo->id());
}

TEST(AudioClipTest, Int16SamplesBecomeUnitFloats) {
  // Values are divided by 32768, so -32768 becomes exactly -1 and 16384 becomes 0.5.
  auto clip = AudioClip::Create("pcm", std::vector<int16_t>{-32768, 0, 16384}, 1, 8000);
  ASSERT_EQ(clip->samples(), 3);
  EXPECT_FLOAT_EQ(clip->data()[0], -1.0f);
  EXPECT_FLOAT_EQ(clip->data()[1], 0.0f);
  EXPECT_FLOAT_EQ(clip->data()[2], 0.5f);
}

TEST(AudioClipTest, UnsupportedFormatGivesEmptyClipAndAnError) {
  LogCapture log;
  // 600 samples divide evenly into six channels, so the channel count itself is what is refused. A
  // rate of 0 must also give length 0 and not a division by zero.
  AudioClip sixChannels("surround", std::vector<float>(600, 0.0f), 6, 44100);
  AudioClip noRate("bad", std::vector<float>(600, 0.0f), 1, 0);
  EXPECT_TRUE(sixChannels.empty());
  EXPECT_TRUE(noRate.empty());
  EXPECT_FLOAT_EQ(noRate.length(), 0.0f);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace sc
