/*
 * Generates and shapes mono sample buffers, then turns them into clips. Tone and Noise both run
 * through Render, which evaluates the curves and adds to whatever the buffer already holds. The
 * filters, echo and gain steps rewrite a whole buffer in place, so a voice that needs its own
 * filter is rendered into its own buffer and joined with Mix afterwards. Filter state starts from
 * zero on each call and nothing carries over between calls, except the state of the Rng the caller
 * passes in.
 */
#include "content/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace content::synth {
namespace {

struct BiquadCoefficients {
  float b0, b1, b2, a1, a2;
};

// The cutoff is held under half the sample rate (at 44100 Hz it stops at 19845 Hz), and the floor
// on q keeps the division for alpha finite. Everything is divided by a0 here, so the filter loops
// need not do it.
BiquadCoefficients Design(FilterKind kind, float cutoff, float q, int rate) {
  cutoff = std::clamp(cutoff, 10.0f, 0.45f * static_cast<float>(rate));
  q = std::max(q, 0.05f);
  const float w0 = kTau * cutoff / static_cast<float>(rate);
  const float cs = std::cos(w0), alpha = std::sin(w0) / (2.0f * q);
  float b0 = 0, b1 = 0, b2 = 0;
  switch (kind) {
    case FilterKind::LowPass:
      b0 = b2 = 0.5f * (1.0f - cs);
      b1 = 1.0f - cs;
      break;
    case FilterKind::HighPass:
      b0 = b2 = 0.5f * (1.0f + cs);
      b1 = -(1.0f + cs);
      break;
    case FilterKind::BandPass:
      b0 = alpha;
      b1 = 0.0f;
      b2 = -alpha;
      break;
  }
  const float a0 = 1.0f + alpha;
  return {b0 / a0, b1 / a0, b2 / a0, -2.0f * cs / a0, (1.0f - alpha) / a0};
}

}  // namespace

Buffer::Buffer(float seconds, int sampleRate)
    : rate(sampleRate), s(static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate) + 0.5f), 0.0f) {}

// The result can equal s.size(), one past the last sample: fit for a loop bound or a resize, not
// for indexing unchecked.
size_t Buffer::At(float t) const {
  const float i = std::max(0.0f, t) * static_cast<float>(rate);
  return std::min(static_cast<size_t>(i), s.size());
}

// A state of zero would stay zero for good; the constructor swaps out a zero seed, and these steps
// never turn a non-zero state into zero.
uint32_t Rng::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and never rounds
// up to 1.
float Rng::Uniform() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
float Rng::Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }

float WaveAt(Wave w, float phase) {
  // Subtracting the floor also wraps negative phases: -0.25 becomes 0.75.
  const float p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return std::sin(kTau * p);
    case Wave::Triangle: return 1.0f - 4.0f * std::fabs(p - 0.5f);
    case Wave::Saw: return 2.0f * p - 1.0f;
    case Wave::Square: return p < 0.5f ? 1.0f : -1.0f;
    case Wave::Pulse25: return p < 0.25f ? 1.0f : -1.0f;
  }
  return 0.0f;
}

namespace {

// Curves are sampled every kControl samples and interpolated in between: envelopes and glides
// need no more, and it keeps synthesis cheap.
constexpr size_t kControl = 16;

// Calls body once per sample with the index, amplitude, frequency and sample length. The span is
// clipped to the buffer, so a voice running past the end is cut and the buffer never grows. Each
// block starts from the values the last one ended on, so the curves have no steps between blocks.
template <class Body>
void Render(Buffer& b, float start, float duration, const Curve& amp, const Curve* freq, Body body) {
  const size_t i0 = b.At(start), i1 = b.At(start + duration);
  const float dt = 1.0f / static_cast<float>(b.rate);
  float a0 = amp(0.0f), f0 = freq ? (*freq)(0.0f) : 0.0f;
  for (size_t block = i0; block < i1; block += kControl) {
    const size_t end = std::min(block + kControl, i1);
    const float tEnd = static_cast<float>(end - i0) * dt;
    const float a1 = amp(tEnd), f1 = freq ? (*freq)(tEnd) : 0.0f;
    // The last block may be shorter than kControl; dividing by its real length keeps the slope
    // right.
    const float n = static_cast<float>(end - block);
    for (size_t i = block; i < end; ++i) {
      const float k = static_cast<float>(i - block) / n;
      body(i, a0 + (a1 - a0) * k, f0 + (f1 - f0) * k, dt);
    }
    a0 = a1;
    f0 = f1;
  }
}

}  // namespace

void Tone(Buffer& b, float start, float duration, Wave wave, const Curve& freq, const Curve& amp) {
  // Phase is summed sample by sample instead of computed as frequency times time, so the wave
  // stays continuous while the pitch glides.
  double phase = 0.0;
  Render(b, start, duration, amp, &freq, [&](size_t i, float a, float f, float dt) {
    b.s[i] += a * WaveAt(wave, static_cast<float>(phase));
    phase += static_cast<double>(f) * dt;
    if (phase > 1e6) phase -= std::floor(phase);
  });
}

// Draws one random number per sample, so changing the length of one noise changes every later one
// that shares the Rng.
void Noise(Buffer& b, float start, float duration, Rng& rng, const Curve& amp) {
  Render(b, start, duration, amp, nullptr, [&](size_t i, float a, float, float) { b.s[i] += a * rng.White(); });
}

Buffer Voice(float duration, int rate) { return Buffer(duration, rate); }

float Decay(float t, float tau) { return t < 0.0f ? 0.0f : std::exp(-t / std::max(tau, 1e-5f)); }

// An attack of zero skips the rise, and so its division, and starts at full level.
float AttackDecay(float t, float attack, float tau) {
  if (t < 0.0f) return 0.0f;
  if (t < attack) return t / attack;
  return Decay(t - attack, tau);
}

float Ar(float t, float attack, float release, float length) {
  if (t < 0.0f || t > length) return 0.0f;
  if (t < attack) return t / attack;
  if (t > length - release) return std::max(0.0f, (length - t) / release);
  return 1.0f;
}

// e0 and e1 must differ, as their difference is the divisor.
float Smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Each sample moves the output a fraction a of the way to the input; a 1000 Hz cutoff at 44100 Hz
// gives a of about 0.13.
void OnePoleLowPass(Buffer& b, float cutoff) {
  const float a = 1.0f - std::exp(-kTau * cutoff / static_cast<float>(b.rate));
  float y = 0.0f;
  for (float& x : b.s) x = y += a * (x - y);
}

void OnePoleHighPass(Buffer& b, float cutoff) {
  const float a = 1.0f - std::exp(-kTau * cutoff / static_cast<float>(b.rate));
  float low = 0.0f;
  for (float& x : b.s) {
    low += a * (x - low);
    x -= low;
  }
}

void Biquad(Buffer& b, FilterKind kind, float cutoff, float q) {
  const BiquadCoefficients c = Design(kind, cutoff, q, b.rate);
  float z1 = 0.0f, z2 = 0.0f;
  for (float& x : b.s) {
    const float y = c.b0 * x + z1;
    // z1 needs the z2 of the previous sample, so it has to be updated first.
    z1 = c.b1 * x - c.a1 * y + z2;
    z2 = c.b2 * x - c.a2 * y;
    x = y;
  }
}

void BiquadSweep(Buffer& b, FilterKind kind, const Curve& cutoff, float q) {
  float z1 = 0.0f, z2 = 0.0f;
  BiquadCoefficients c{};
  const float dt = 1.0f / static_cast<float>(b.rate);
  for (size_t i = 0; i < b.s.size(); ++i) {
    // The first pass always computes coefficients, so the zeroed ones are never used. z1 and z2
    // carry on across each refresh, which keeps the sweep continuous.
    if (i % 32 == 0) c = Design(kind, cutoff(static_cast<float>(i) * dt), q, b.rate);
    const float x = b.s[i];
    const float y = c.b0 * x + z1;
    z1 = c.b1 * x - c.a1 * y + z2;
    z2 = c.b2 * x - c.a2 * y;
    b.s[i] = y;
  }
}

void Echo(Buffer& b, float delay, float feedback, float damping) {
  // A delay of at least one sample makes sure the loop reads behind the sample it writes. Those
  // earlier samples already hold their own echoes, which is how the repeats build up.
  const size_t d = std::max<size_t>(1, static_cast<size_t>(delay * static_cast<float>(b.rate)));
  const float a = 1.0f - std::exp(-kTau * damping / static_cast<float>(b.rate));
  float low = 0.0f;
  for (size_t i = d; i < b.s.size(); ++i) {
    low += a * (b.s[i - d] - low);
    b.s[i] += feedback * low;
  }
}

void SoftClip(Buffer& b, float drive) {
  // Scales so that an input of 1 still gives 1; drive must not be zero. Louder input can come out
  // slightly above 1, up to 1.085 for a drive of 1.6.
  const float norm = 1.0f / std::tanh(drive);
  for (float& x : b.s) x = std::tanh(drive * x) * norm;
}

void Gain(Buffer& b, float g) {
  for (float& x : b.s) x *= g;
}

// Samples are added one for one with no rate conversion, so both buffers need the same rate.
void Mix(Buffer& dst, const Buffer& src, float start, float gain) {
  const size_t at = static_cast<size_t>(std::max(0.0f, start) * static_cast<float>(dst.rate));
  if (dst.s.size() < at + src.s.size()) dst.s.resize(at + src.s.size(), 0.0f);
  for (size_t i = 0; i < src.s.size(); ++i) dst.s[at + i] += gain * src.s[i];
}

float Peak(const Buffer& b) {
  float p = 0.0f;
  for (float x : b.s) p = std::max(p, std::fabs(x));
  return p;
}

float Rms(const Buffer& b) {
  if (b.s.empty()) return 0.0f;
  double sum = 0.0;
  for (float x : b.s) sum += static_cast<double>(x) * x;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(b.s.size())));
}

void Normalize(Buffer& b, float peak) {
  const float p = Peak(b);
  // A silent buffer is left alone, which avoids dividing by zero.
  if (p > 1e-9f) Gain(b, peak / p);
}

void FadeOut(Buffer& b, float seconds) {
  const size_t n = std::min(b.s.size(), static_cast<size_t>(seconds * static_cast<float>(b.rate)));
  // Runs backwards from the last sample, which is multiplied by zero.
  for (size_t i = 0; i < n; ++i) b.s[b.s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void FadeIn(Buffer& b, float seconds) {
  const size_t n = std::min(b.s.size(), static_cast<size_t>(seconds * static_cast<float>(b.rate)));
  for (size_t i = 0; i < n; ++i) b.s[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void FoldLoop(Buffer& b, float seconds) {
  const size_t n = static_cast<size_t>(seconds * static_cast<float>(b.rate));
  if (n == 0 || b.s.size() <= n) {
    b.s.resize(n, 0.0f);
    return;
  }
  // The modulo wraps a tail longer than the loop itself: with n = 10 and 25 samples, 10 to 19 land
  // on 0 to 9, and 20 to 24 on 0 to 4. This must come before the resize that drops the tail.
  for (size_t i = n; i < b.s.size(); ++i) b.s[i % n] += b.s[i];
  b.s.resize(n);
}

float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

sc::AudioClipPtr ToClip(const std::string& name, const Buffer& b) {
  std::vector<float> samples(b.s.size());
  // Mixed samples may lie outside the range -1 to 1, so the copy is clamped.
  for (size_t i = 0; i < b.s.size(); ++i) samples[i] = std::clamp(b.s[i], -1.0f, 1.0f);
  return sc::AudioClip::Create(name, std::move(samples), 1, b.rate);
}

}  // namespace content::synth
