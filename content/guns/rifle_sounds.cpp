#include "content/guns/rifle_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace content {
namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;

// Deterministic white noise in [-1, 1].
class Noise {
 public:
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  uint32_t state_ = 0x2545F491u;
};

std::vector<float> Render(float seconds, const std::function<float(float t, Noise&)>& f) {
  std::vector<float> out(static_cast<size_t>(seconds * kRate));
  Noise noise;
  for (size_t i = 0; i < out.size(); ++i) out[i] = std::clamp(f(static_cast<float>(i) / kRate, noise), -1.0f, 1.0f);
  return out;
}

// A metallic tick at time `at`: a noise spike and a ringing partial.
float Click(float t, float at, float pitch, float ring, float noiseSample) {
  const float d = t - at;
  if (d < 0.0f) return 0.0f;
  return 0.6f * noiseSample * std::exp(-d / 0.0025f) + 0.45f * std::sin(kTwoPi * pitch * d) * std::exp(-d / ring);
}

sc::AudioClipPtr Synthesise(const std::string& name) {
  if (name == "rifle_shot") {
    float tail = 0.0f;
    return sc::AudioClip::Create(name, Render(0.8f, [&tail](float t, Noise& n) {
                                   const float crack = n.Next() * std::exp(-t / 0.035f);
                                   tail += 0.08f * (n.Next() - tail);  // low-passed rumble
                                   const float thump = std::sin(kTwoPi * 52.0f * t) * std::exp(-t / 0.09f);
                                   return 0.8f * crack + 1.6f * tail * std::exp(-t / 0.28f) + 0.6f * thump;
                                 }), 1, kRate);
  }
  if (name == "bolt_click")
    return sc::AudioClip::Create(name, Render(0.2f, [](float t, Noise& n) {
                                   const float s = n.Next();
                                   return Click(t, 0.0f, 2100.0f, 0.006f, s) + Click(t, 0.09f, 1600.0f, 0.008f, s);
                                 }), 1, kRate);
  if (name == "mag_click")
    return sc::AudioClip::Create(name, Render(0.12f, [](float t, Noise& n) {
                                   const float s = n.Next();
                                   return Click(t, 0.0f, 900.0f, 0.01f, s) + 0.5f * Click(t, 0.03f, 1300.0f, 0.005f, s);
                                 }), 1, kRate);
  if (name == "shell_tinkle")
    return sc::AudioClip::Create(name, Render(0.4f, [](float t, Noise& n) {
                                   const float s = 0.2f * n.Next();
                                   return 0.5f * (Click(t, 0.0f, 5200.0f, 0.04f, s) + Click(t, 0.12f, 6100.0f, 0.03f, s) +
                                                  Click(t, 0.21f, 4700.0f, 0.025f, s));
                                 }), 1, kRate);
  if (name != "empty_click") sc::Log::Warning("Guns: no sound '{}'; using a click", name);
  return sc::AudioClip::Create(name, Render(0.08f, [](float t, Noise& n) { return 0.7f * Click(t, 0.0f, 3000.0f, 0.004f, n.Next()); }),
                               1, kRate);
}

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

sc::AudioClipPtr GunSound(std::string_view name) {
  static std::map<std::string, sc::AudioClipPtr, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  sc::AudioClipPtr clip = Synthesise(std::string(name));
  cache.emplace(std::string(name), clip);
  return clip;
}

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
