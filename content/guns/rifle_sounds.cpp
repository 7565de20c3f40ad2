#include "content/guns/rifle_sounds.h"

#include <algorithm>
#include <vector>

#include "content/audio/sound_library.h"

namespace content {
namespace {

constexpr int kRate = 22050;

// Adds `clip` (mixed down to one channel) into `out` from `at` seconds.
void MixInto(std::vector<float>& out, int rate, const sc::AudioClipPtr& clip, float at) {
  if (!clip || clip->empty()) return;
  const int ch = clip->channels();
  const std::vector<float>& data = clip->data();
  const double step = static_cast<double>(clip->frequency()) / rate;
  const auto start = static_cast<size_t>(at * static_cast<float>(rate));
  for (size_t i = start; i < out.size(); ++i) {
    const auto frame = static_cast<size_t>(static_cast<double>(i - start) * step);
    if (frame >= static_cast<size_t>(clip->samples())) break;
    float v = 0.0f;
    for (int c = 0; c < ch; ++c) v += data[frame * static_cast<size_t>(ch) + static_cast<size_t>(c)];
    out[i] = std::clamp(out[i] + v / static_cast<float>(ch), -1.0f, 1.0f);
  }
}

}  // namespace

sc::AudioClipPtr GunSound(std::string_view name) { return Sound(name); }

sc::AudioClipPtr ReloadSound(const GunSounds& sounds, float seconds) {
  const sc::AudioClipPtr mag = GunSound(sounds.magazine), bolt = GunSound(sounds.bolt);
  const int rate = mag && mag->frequency() > 0 ? mag->frequency() : kRate;
  std::vector<float> out(static_cast<size_t>(std::max(seconds, 0.05f) * static_cast<float>(rate)), 0.0f);
  MixInto(out, rate, mag, 0.08f * seconds);
  MixInto(out, rate, mag, 0.6f * seconds);
  MixInto(out, rate, bolt, 0.78f * seconds);
  return sc::AudioClip::Create("rifle_reload", std::move(out), 1, rate);
}

}  // namespace content
