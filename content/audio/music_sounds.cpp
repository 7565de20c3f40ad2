#include <algorithm>
#include <cmath>

#include "content/audio/sound_recipes.h"

namespace content::recipes {
namespace {

using namespace synth;

constexpr float kThemeLength = 20.0f;
constexpr float kEighth = 0.3125f;  // 96 beats a minute
constexpr float kChordLength = 5.0f;
constexpr float kAmbienceLength = 14.0f;
constexpr float kAmbienceSeam = 0.75f;  // made this much longer and cross-faded into a loop

// A plucked string (Karplus-Strong): a burst of noise circulating in a damped delay line.
void Pluck(Buffer& b, float at, float freq, float level, float length, Rng& rng) {
  const size_t period = std::max<size_t>(2, static_cast<size_t>(static_cast<float>(b.rate) / freq));
  std::vector<float> line(period);
  for (float& x : line) x = rng.White();
  Buffer v(length, b.rate);
  size_t i = 0;
  for (float& out : v.s) {
    const size_t next = (i + 1) % period;
    const float y = 0.5f * (line[i] + line[next]) * 0.996f;
    out = level * line[i];
    line[i] = y;
    i = next;
  }
  Biquad(v, FilterKind::LowPass, 2500.0f);
  Mix(b, v, at, 1.0f);
}

void Pad(Buffer& b, float at, float length, float note, float level) {
  Buffer v(length + 1.5f, b.rate);
  const float f = Midi(note);
  const auto env = [=](float t) { return level * Ar(t, 1.2f, 1.5f, length + 1.5f); };
  Tone(v, 0.0f, v.seconds(), Wave::Saw, f * 0.996f, env);
  Tone(v, 0.0f, v.seconds(), Wave::Saw, f * 1.004f, env);
  Biquad(v, FilterKind::LowPass, 900.0f);
  Mix(b, v, at, 1.0f);
}

// Periodic over the loop, so the bed joins itself.
float Swell(float t, float length, int cycles, float phase) {
  return 0.5f + 0.5f * std::sin(kTau * (static_cast<float>(cycles) * t / length + phase));
}

// Wind: noise under a steep low-pass (two biquads, 24 dB an octave above `cutoff`), so it
// rumbles and breathes below 1 kHz as real wind does instead of hissing.
void Wind(Buffer& bed, Rng& rng, float level, float cutoff) {
  Buffer w(bed.seconds(), bed.rate);
  const float length = kAmbienceLength;
  Noise(w, 0.0f, bed.seconds(), rng, [=](float t) {
    return level * (0.45f + 0.35f * Swell(t, length, 1, 0.0f) + 0.2f * Swell(t, length, 3, 0.3f));
  });
  Biquad(w, FilterKind::LowPass, cutoff);
  Biquad(w, FilterKind::LowPass, cutoff * 1.3f);
  Mix(bed, w, 0.0f, 1.0f);
}

// A soft band of noise (rustling leaves, blown sand) between `lo` and `hi`, its level following
// `amp`; steep on both sides so no hiss reaches the top of the spectrum.
void Rustle(Buffer& bed, Rng& rng, float lo, float hi, const Curve& amp) {
  Buffer r(bed.seconds(), bed.rate);
  Noise(r, 0.0f, bed.seconds(), rng, amp);
  Biquad(r, FilterKind::HighPass, lo);
  Biquad(r, FilterKind::HighPass, lo);
  Biquad(r, FilterKind::LowPass, hi);
  Biquad(r, FilterKind::LowPass, hi);
  Mix(bed, r, 0.0f, 1.0f);
}

void Bird(Buffer& b, float at, Rng& rng) {
  const int chirps = 3 + static_cast<int>(rng.Uniform() * 5.0f);
  const float base = rng.Range(2200.0f, 4200.0f);
  const bool trill = rng.Uniform() < 0.4f;
  float t0 = at;
  for (int i = 0; i < chirps; ++i) {
    const float d = rng.Range(0.04f, 0.12f);
    const float f0 = base * rng.Range(0.85f, 1.15f), f1 = f0 * rng.Range(0.7f, 1.4f);
    const float level = rng.Range(0.12f, 0.25f);
    Tone(b, t0, d, Wave::Sine, [=](float t) { return f0 + (f1 - f0) * (t / d) + (trill ? 250.0f * std::sin(kTau * 32.0f * t) : 0.0f); },
         [=](float t) { return level * Ar(t, 0.01f, 0.03f, d); });
    t0 += d + rng.Range(0.03f, 0.1f);
  }
}

// A bed longer than `length` by `seam` seconds, made into a loop of `length`: its first `seam`
// seconds fade (equal power, for noise) from the overrun into the start, so the end runs on into
// the beginning without a seam.
void CrossfadeLoop(Buffer& b, float length, float seam) {
  const size_t n = b.At(length), fade = std::min(b.At(seam), b.size() - n);
  for (size_t i = 0; i < fade; ++i) {
    const float x = 0.25f * kTau * static_cast<float>(i) / static_cast<float>(fade);
    b.s[i] = b.s[i] * std::sin(x) + b.s[n + i] * std::cos(x);
  }
  b.s.resize(n);
}

void Crow(Buffer& b, float at, Rng& rng) {
  for (int i = 0; i < 3; ++i) {
    Buffer caw(0.3f, b.rate);
    const float f = rng.Range(520.0f, 600.0f);
    Tone(caw, 0.0f, 0.28f, Wave::Saw, [f](float t) { return f - 150.0f * t; }, [](float t) { return 0.4f * Ar(t, 0.03f, 0.12f, 0.28f); });
    Biquad(caw, FilterKind::BandPass, 1300.0f, 2.0f);
    // The saw's upper harmonics would reach the top of hearing.
    Biquad(caw, FilterKind::LowPass, 3500.0f);
    Biquad(caw, FilterKind::LowPass, 3500.0f);
    Mix(b, caw, at + 0.4f * static_cast<float>(i), 0.5f);
  }
}

}  // namespace

Buffer MenuTheme() {
  Rng rng(401);
  Buffer out(kThemeLength + 3.0f, kLoopRate);
  struct Chord {
    float bass;
    float tones[3];
  };
  const Chord chords[4] = {{45, {57, 60, 64}}, {41, {53, 57, 60}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}};  // Am F C G
  const int arpeggio[8] = {0, 1, 2, 3, 2, 1, 2, 3};  // chord tones, 3 = the root an octave up
  for (int c = 0; c < 4; ++c) {
    const Chord& ch = chords[c];
    const float at = kChordLength * static_cast<float>(c);
    for (float n : ch.tones) Pad(out, at, kChordLength, n, 0.1f);
    for (int beat = 0; beat < 4; ++beat) {
      const float f = Midi(ch.bass);
      Tone(out, at + 1.25f * static_cast<float>(beat), 1.2f, Wave::Sine, f,
           [](float t) { return 0.35f * AttackDecay(t, 0.02f, 0.45f); });
    }
    for (int e = 0; e < 16; ++e) {
      if (e % 8 == 7) continue;  // a breath at the end of each bar
      const int step = arpeggio[e % 8];
      const float note = step == 3 ? ch.tones[0] + 12.0f : ch.tones[step] + 12.0f;
      Pluck(out, at + kEighth * static_cast<float>(e), Midi(note), 0.22f, 1.2f, rng);
    }
  }
  FoldLoop(out, kThemeLength);
  OnePoleLowPass(out, 5000.0f);
  Normalize(out, 0.6f);
  return out;
}

Buffer Ambience(Landscape landscape) {
  Rng rng(410 + static_cast<uint32_t>(landscape));
  const float made = kAmbienceLength + kAmbienceSeam;
  Buffer bed(made, kLoopRate);
  Buffer events(kAmbienceLength + 2.0f, kLoopRate);
  switch (landscape) {
    case Landscape::Forest: {
      Wind(bed, rng, 0.5f, 380.0f);
      Rustle(bed, rng, 900.0f, 2600.0f, [](float t) { return 0.05f * Swell(t, kAmbienceLength, 2, 0.6f); });
      for (int i = 0; i < 9; ++i) Bird(events, rng.Range(0.0f, kAmbienceLength), rng);
      break;
    }
    case Landscape::Snow: {
      Wind(bed, rng, 0.8f, 520.0f);
      Buffer whistle(made, kLoopRate);
      Noise(whistle, 0.0f, made, rng, [](float t) { return 0.5f * Swell(t, kAmbienceLength, 2, 0.1f); });
      BiquadSweep(whistle, FilterKind::BandPass, [](float t) { return 650.0f + 250.0f * Swell(t, kAmbienceLength, 3, 0.0f); }, 8.0f);
      Biquad(whistle, FilterKind::LowPass, 1800.0f);
      Mix(bed, whistle, 0.0f, 1.0f);
      Crow(events, 4.0f, rng);
      Crow(events, 10.5f, rng);
      break;
    }
    case Landscape::Desert: {
      Wind(bed, rng, 0.35f, 650.0f);
      Rustle(bed, rng, 1200.0f, 3000.0f, [](float t) { return 0.03f * Swell(t, kAmbienceLength, 1, 0.5f); });
      Tone(bed, 0.0f, made, Wave::Sine, 4600.0f, [](float t) {
        const float pulses = 0.5f + 0.5f * std::sin(kTau * 45.0f * t);
        return 0.06f * pulses * Smooth(0.3f, 0.9f, Swell(t, kAmbienceLength, 2, 0.0f));
      });
      Tone(events, 6.0f, 0.9f, Wave::Sine, [](float t) { return 2600.0f - 800.0f * t; },
           [](float t) { return 0.2f * Ar(t, 0.05f, 0.4f, 0.9f) * (0.8f + 0.2f * std::sin(kTau * 18.0f * t)); });
      break;
    }
  }
  // Nothing of the bed reaches far above the birds and insects.
  Biquad(bed, FilterKind::LowPass, 7000.0f);
  Biquad(bed, FilterKind::LowPass, 7000.0f);
  CrossfadeLoop(bed, kAmbienceLength, kAmbienceSeam);
  FoldLoop(events, kAmbienceLength);
  Mix(bed, events, 0.0f, 1.0f);
  Normalize(bed, 0.55f);
  return bed;
}

}  // namespace content::recipes
