#pragma once
// A small deterministic synthesiser: mono float buffers, oscillators with frequency and amplitude
// curves, seeded noise, envelopes, one-pole and biquad filters (fixed or swept), delays, mixing
// and loop folding. Every sound of the game is built from these.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace content::synth {

inline constexpr int kRate = 44100;
// Long loops (music, ambience) too are made at the output rate: a lower rate, played back, brings
// mirror images of its tones up near the top of hearing.
inline constexpr int kLoopRate = kRate;
inline constexpr float kTau = 6.28318530718f;

using Curve = std::function<float(float t)>;  // of seconds since the start of the voice

struct Buffer {
  int rate = kRate;
  std::vector<float> s;

  Buffer() = default;
  Buffer(float seconds, int sampleRate = kRate);
  size_t size() const { return s.size(); }
  float seconds() const { return static_cast<float>(s.size()) / static_cast<float>(rate); }
  size_t At(float t) const;  // sample index of a time, clamped to the buffer
};

// xorshift32: the same sequence on every platform.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  uint32_t Next();
  float Uniform();                   // [0, 1)
  float Range(float lo, float hi);   // [lo, hi)
  float White() { return 2.0f * Uniform() - 1.0f; }

 private:
  uint32_t state_;
};

enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

float WaveAt(Wave w, float phase);  // phase in cycles, any value

// Adds an oscillator from `start` for `duration` seconds.
void Tone(Buffer& b, float start, float duration, Wave wave, const Curve& freq, const Curve& amp);
inline void Tone(Buffer& b, float start, float duration, Wave wave, float freq, const Curve& amp) {
  Tone(b, start, duration, wave, [freq](float) { return freq; }, amp);
}
// Adds white noise shaped by `amp`.
void Noise(Buffer& b, float start, float duration, Rng& rng, const Curve& amp);
// A voice rendered alone (so it can be filtered before it is mixed in).
Buffer Voice(float duration, int rate = kRate);

// Envelopes (t in seconds).
float Decay(float t, float tau);                      // e^(-t/tau)
float AttackDecay(float t, float attack, float tau);  // linear rise, then exponential fall
// Linear attack to 1, hold, linear release to 0 at `length`.
float Ar(float t, float attack, float release, float length);
float Smooth(float e0, float e1, float x);

// Filters, in place.
enum class FilterKind { LowPass, HighPass, BandPass };
void OnePoleLowPass(Buffer& b, float cutoff);
void OnePoleHighPass(Buffer& b, float cutoff);
void Biquad(Buffer& b, FilterKind kind, float cutoff, float q = 0.707f);
// Cutoff (and optional q) follow curves of time; coefficients refresh every 32 samples.
void BiquadSweep(Buffer& b, FilterKind kind, const Curve& cutoff, float q = 0.707f);

// Feedback echo: each repeat `delay` seconds later, `feedback` times as loud, low-passed.
void Echo(Buffer& b, float delay, float feedback, float damping = 2500.0f);
void SoftClip(Buffer& b, float drive);
void Gain(Buffer& b, float g);
// Adds `src` into `dst` at `start` seconds (growing dst if needed).
void Mix(Buffer& dst, const Buffer& src, float start, float gain = 1.0f);
// Scales so the largest sample is `peak`.
void Normalize(Buffer& b, float peak);
void FadeOut(Buffer& b, float seconds);
void FadeIn(Buffer& b, float seconds);
// Keeps the first `seconds` and adds whatever rings on past them onto the start, so the result
// loops without a seam.
void FoldLoop(Buffer& b, float seconds);

float Peak(const Buffer& b);
float Rms(const Buffer& b);

// Equal-tempered note frequency, A4 = 440 Hz = note 69.
float Midi(float note);

sc::AudioClipPtr ToClip(const std::string& name, const Buffer& b);

}  // namespace content::synth
