/*
 * Synthesises animal calls as sample buffers. The throat-like ones fill a VoiceParams and pass it
 * to Creature, which returns a buffer already brought to level; the rest layer Tone and Noise,
 * filter them and finish with Normalize. Calls built from several pieces place them with Mix by
 * start time and gain, then level the sum. Where a length is trimmed, that comes before Normalize,
 * so the peak is measured on what is kept. Random seeds are constants, so a recipe does not change
 * from call to call.
 */
#include <cmath>

#include "content/audio/creature_voice.h"
#include "content/audio/sound_recipes.h"

namespace content::recipes {

using namespace synth;

Buffer DeerBleat() {
  Buffer raw(0.7f);
  // Rises from 420 Hz to 600 Hz at 0.35 s and falls back, with a 7 Hz wobble of 3 percent on top.
  const auto pitch = [](float t) { return (420.0f + 180.0f * std::sin(3.1416f * t / 0.7f)) * (1.0f + 0.03f * std::sin(kTau * 7.0f * t)); };
  const auto env = [](float t) { return Ar(t, 0.05f, 0.25f, 0.7f); };
  Tone(raw, 0.0f, 0.7f, Wave::Saw, pitch, env);
  // Both bands filter their own copy of the raw tone; run one after the other they would leave
  // little of either.
  Buffer a = raw, b = raw;
  Biquad(a, FilterKind::BandPass, 1200.0f, 3.0f);
  Biquad(b, FilterKind::BandPass, 2400.0f, 3.0f);
  Buffer out(0.7f);
  Mix(out, a, 0.0f, 1.0f);
  Mix(out, b, 0.0f, 0.7f);
  Normalize(out, 0.85f);
  return out;
}

Buffer LionRoar() {
  VoiceParams v;
  v.duration = 1.6f;
  v.pitchFrom = 190.0f;
  v.pitchTo = 110.0f;
  v.rasp = 24.0f;
  v.raspDepth = 0.5f;
  v.formant1 = 650.0f;
  v.formant2 = 1300.0f;
  v.breath = 0.45f;
  v.attack = 0.12f;
  v.release = 0.8f;
  v.drive = 2.4f;
  v.seed = 91u;
  Buffer out(2.3f);
  Mix(out, Creature(v), 0.0f, 1.0f);
  // Two grunts trail the roar.
  VoiceParams g = v;
  // The copy keeps the roar's formants, rasp, breath and drive, so the grunts come from the same
  // throat. They start at 1.6 s, as the roar ends, and at 1.95 s, the last one finishing at 2.23
  // s.
  g.duration = 0.28f;
  g.pitchFrom = 140.0f;
  g.pitchTo = 100.0f;
  g.attack = 0.04f;
  g.release = 0.18f;
  g.seed = 92u;
  Mix(out, Creature(g), 1.6f, 0.6f);
  Mix(out, Creature(g), 1.95f, 0.45f);
  out.s.resize(out.At(2.3f));
  Normalize(out, 0.92f);
  return out;
}

Buffer ZebraBark() {
  Buffer out(1.0f);
  for (int i = 0; i < 3; ++i) {
    VoiceParams v;
    v.duration = 0.18f;
    // The three barks start at 620, 580 and 540 Hz, each quieter than the one before (1.0, 0.85,
    // 0.7), and each has its own seed.
    v.pitchFrom = 620.0f - 40.0f * static_cast<float>(i);
    v.pitchTo = 430.0f;
    v.rasp = 70.0f;
    v.raspDepth = 0.4f;
    v.formant1 = 1100.0f;
    v.formant2 = 2300.0f;
    v.q = 2.5f;
    v.attack = 0.02f;
    v.release = 0.1f;
    v.seed = 100u + static_cast<uint32_t>(i);
    Mix(out, Creature(v), 0.28f * static_cast<float>(i), 1.0f - 0.15f * static_cast<float>(i));
  }
  out.s.resize(out.At(1.0f));
  Normalize(out, 0.85f);
  return out;
}

Buffer HyenaWhoop() {
  Buffer out(1.1f);
  const auto pitch = [](float t) { return (340.0f + 560.0f * Smooth(0.0f, 1.0f, t / 0.9f)) * (1.0f + 0.02f * std::sin(kTau * 6.0f * t)); };
  const auto env = [](float t) { return Ar(t, 0.1f, 0.3f, 1.0f); };
  Tone(out, 0.0f, 1.0f, Wave::Sine, pitch, env);
  // Reuses the same pitch curve doubled, so this layer stays an octave above the sine, vibrato
  // included.
  Tone(out, 0.0f, 1.0f, Wave::Triangle, [&](float t) { return 2.0f * pitch(t); }, [&](float t) { return 0.25f * env(t); });
  Normalize(out, 0.8f);
  return out;
}

Buffer Grunt() {
  VoiceParams v;
  v.duration = 0.55f;
  v.pitchFrom = 100.0f;
  v.pitchTo = 80.0f;
  v.rasp = 22.0f;
  v.raspDepth = 0.7f;
  v.formant1 = 300.0f;
  v.formant2 = 700.0f;
  v.breath = 0.5f;
  v.attack = 0.04f;
  v.release = 0.3f;
  v.seed = 111u;
  return Creature(v);
}

Buffer Snort() {
  Rng rng(121);
  Buffer out(0.5f);
  Noise(out, 0.0f, 0.45f, rng, [](float t) {
    // The 38 Hz flutter moves the level between 0.1 and 1.0 of the envelope, so the noise never
    // cuts out fully between pulses.
    return Ar(t, 0.02f, 0.25f, 0.45f) * (0.55f + 0.45f * std::sin(kTau * 38.0f * t));
  });
  Biquad(out, FilterKind::BandPass, 700.0f, 1.4f);
  Normalize(out, 0.8f);
  return out;
}

Buffer ChestBeat() {
  Rng rng(131);
  Buffer out(1.2f);
  for (int i = 0; i < 6; ++i) {
    const float at = 0.16f * static_cast<float>(i);
    // Beats alternate between 102 and 118 Hz, like two hands. They come every 0.16 s but ring for
    // 0.2 s, so neighbours overlap.
    const float f = i % 2 ? 118.0f : 102.0f;
    Tone(out, at, 0.2f, Wave::Sine, [f](float t) { return f + 40.0f * Decay(t, 0.02f); },
         [](float t) { return AttackDecay(t, 0.003f, 0.06f); });
    Buffer slap(0.06f);
    Noise(slap, 0.0f, 0.06f, rng, [](float t) { return 0.5f * Decay(t, 0.012f); });
    Biquad(slap, FilterKind::LowPass, 500.0f);
    Mix(out, slap, at, 1.0f);
  }
  out.s.resize(out.At(1.2f));
  Normalize(out, 0.9f);
  return out;
}

Buffer CamelGroan() {
  VoiceParams v;
  v.duration = 1.2f;
  v.pitchFrom = 150.0f;
  v.pitchTo = 120.0f;
  v.rasp = 18.0f;
  // Creature's rasp swings the level between 1 - raspDepth and 1, here 0.2 to 1.
  v.raspDepth = 0.8f;
  v.formant1 = 420.0f;
  v.formant2 = 950.0f;
  v.vibrato = 0.08f;
  v.breath = 0.3f;
  v.attack = 0.2f;
  v.release = 0.5f;
  v.seed = 141u;
  return Creature(v);
}

}  // namespace content::recipes
