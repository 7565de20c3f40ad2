/*
 * Builds clips from float or 16-bit samples; both routes end in Validate, which settles the format
 * and frame count before the clip is used.
 */
#include "engine/audio/audio_clip.h"

#include <atomic>

#include "engine/core/log.h"

namespace sc {
namespace {
// Ids start at 1, and the atomic increment keeps them distinct across threads.
std::atomic<uint64_t> gNextClipId{1};
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(samples)),
      channels_(channels),
      frequency_(frequency),
      id_(gNextClipId++) {
  Validate();
}

AudioClip::AudioClip(std::string name, const std::vector<int16_t>& samples, int channels,
                     int frequency)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), id_(gNextClipId++) {
  data_.reserve(samples.size());
  // Scales to [-1, 1): -32768 becomes -1 and 16384 becomes 0.5.
  for (int16_t s : samples) data_.push_back(static_cast<float>(s) / 32768.0f);
  Validate();
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                             int channels, int frequency) {
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, const std::vector<int16_t>& samples,
                                             int channels, int frequency) {
  return std::make_shared<AudioClip>(std::move(name), samples, channels, frequency);
}

void AudioClip::Validate() {
  if ((channels_ != 1 && channels_ != 2) || frequency_ < 1) {
    Log::Error("audio clip '{}': unsupported format ({} channels, {} Hz); clip left empty", name_,
               channels_, frequency_);
    data_.clear();
    // Channels end up 1 or 2 whatever came in, so the division below cannot be by zero.
    channels_ = channels_ == 2 ? 2 : 1;
    frequency_ = frequency_ < 1 ? 44100 : frequency_;
  }
  frames_ = static_cast<int>(data_.size() / static_cast<size_t>(channels_));
  // Drops an incomplete last frame: 5 stereo samples make 2 frames, and 4 samples stay.
  data_.resize(static_cast<size_t>(frames_) * channels_);
}

}  // namespace sc
