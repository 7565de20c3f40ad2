#pragma once
// A sound held in memory as interleaved PCM: mono or stereo, any sample rate. Clips are shared
// (std::shared_ptr<AudioClip>) between the sources that play them and are never modified after
// construction, so a backend uploads each one once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sc {

class AudioClip {
 public:
  // `samples` are interleaved frames (L R L R ... for stereo), floats in [-1, 1]. Invalid
  // arguments (channels other than 1 or 2, a rate below 1) log an error and give an empty clip;
  // a trailing partial frame is dropped.
  AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);
  // The same from signed 16-bit samples.
  AudioClip(std::string name, const std::vector<int16_t>& samples, int channels, int frequency);

  static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                           int channels = 1, int frequency = 44100);
  static std::shared_ptr<AudioClip> Create(std::string name, const std::vector<int16_t>& samples,
                                           int channels = 1, int frequency = 44100);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Sample frames per channel.
  int samples() const { return frames_; }
  // Seconds.
  float length() const { return frequency_ > 0 ? static_cast<float>(frames_) / frequency_ : 0.0f; }
  bool empty() const { return frames_ == 0; }
  // Interleaved samples, channels() × samples() values.
  const std::vector<float>& data() const { return data_; }
  // Unique per clip for the life of the process (backends key their buffers on it).
  uint64_t id() const { return id_; }

 private:
  void Validate();

  std::string name_;
  std::vector<float> data_;
  int channels_;
  int frequency_;
  int frames_ = 0;
  uint64_t id_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace sc
