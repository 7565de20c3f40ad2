/*
 * Synthesises footsteps and body sounds as sample buffers. Each recipe layers short tones and
 * noise bursts by start time, filtering a layer before others join it so that the filter touches
 * only that layer, and levels the sum at the end. A recipe's noise and random timings come from
 * one seeded generator, so the order of the draws is part of the sound: adding or moving one
 * changes everything drawn after it.
 */
#include <cmath>

#include "content/audio/sound_recipes.h"

namespace content::recipes {

using namespace synth;

Buffer StepDirt(int variant) {
  // Each variant: its own grit, a slightly different heel and length, so a walk does not repeat.
  Rng rng(variant == 0 ? 201u : 210u + static_cast<uint32_t>(variant));
  // Variants 0, 1 and 2 settle at 70, 79 and 88 Hz.
  const float heel = 70.0f + 9.0f * static_cast<float>(variant);
  Buffer out(0.22f);
  Tone(out, 0.0f, 0.12f, Wave::Sine, [heel](float t) { return heel + 40.0f * Decay(t, 0.02f); },
       [](float t) { return 0.8f * AttackDecay(t, 0.004f, 0.025f); });
  Buffer scuff(0.2f);
  Noise(scuff, 0.0f, 0.2f, rng, [](float t) { return AttackDecay(t, 0.005f, 0.045f); });
  Biquad(scuff, FilterKind::LowPass, 650.0f);
  Mix(out, scuff, 0.0f, 1.0f);
  for (int i = 0; i < 5; ++i) {  // grit under the sole
    Buffer grain(0.01f);
    Noise(grain, 0.0f, 0.01f, rng, [](float t) { return Decay(t, 0.002f); });
    Biquad(grain, FilterKind::BandPass, 2000.0f, 1.0f);
    Mix(out, grain, rng.Range(0.01f, 0.09f), 0.35f);
  }
  out.s.resize(out.At(0.22f));
  Normalize(out, 0.8f);
  return out;
}

Buffer StepSnow() {
  Rng rng(202);
  Buffer out(0.28f);
  for (int i = 0; i < 40; ++i) {  // packed crystals giving way
    const float at = 0.2f * Smooth(0.0f, 1.0f, rng.Uniform());
    Buffer grain(0.006f);
    Noise(grain, 0.0f, 0.006f, rng, [](float t) { return Decay(t, 0.0015f); });
    // Later grains are quieter: the factor is 1 at the start, 0.7 at 0.1 s and 0.4 at 0.2 s.
    Mix(out, grain, at, rng.Range(0.3f, 1.0f) * (1.0f - 0.6f * at / 0.2f));
  }
  // Must run before the thud is mixed in, because a band starting at 3000 Hz would remove a thud
  // that lies below 400 Hz.
  BiquadSweep(out, FilterKind::BandPass, [](float t) { return 3000.0f + 8000.0f * t; }, 0.9f);
  Buffer thud(0.15f);
  Noise(thud, 0.0f, 0.15f, rng, [](float t) { return AttackDecay(t, 0.01f, 0.04f); });
  Biquad(thud, FilterKind::LowPass, 400.0f);
  Mix(out, thud, 0.0f, 0.6f);
  out.s.resize(out.At(0.28f));
  Normalize(out, 0.75f);
  return out;
}

Buffer StepSplash() {
  Rng rng(203);
  Buffer out(0.35f);
  Noise(out, 0.0f, 0.3f, rng, [](float t) { return AttackDecay(t, 0.01f, 0.07f); });
  // The band slides from 2000 Hz to about 950 Hz at 0.35 s. The bubbles are added afterwards and
  // so keep their own pitch.
  BiquadSweep(out, FilterKind::BandPass, [](float t) { return 2000.0f - 3000.0f * t; }, 1.2f);
  for (int i = 0; i < 4; ++i) {  // bubbles
    const float f = rng.Range(500.0f, 1100.0f);
    Tone(out, rng.Range(0.04f, 0.2f), 0.05f, Wave::Sine, [f](float t) { return f + 6000.0f * t; },
         [](float t) { return 0.3f * Decay(t, 0.015f); });
  }
  Normalize(out, 0.75f);
  return out;
}

Buffer BloodSplat() {
  Rng rng(204);
  Buffer out(0.4f);
  Noise(out, 0.0f, 0.2f, rng, [](float t) { return AttackDecay(t, 0.003f, 0.05f); });
  Biquad(out, FilterKind::LowPass, 1200.0f);
  for (int i = 0; i < 6; ++i) {  // droplets landing
    const float f = rng.Range(600.0f, 1300.0f);
    // Each droplet drops 360 Hz in its 0.04 s; with 600 Hz as the lowest start, the pitch stays
    // above zero.
    Tone(out, rng.Range(0.05f, 0.3f), 0.04f, Wave::Sine, [f](float t) { return f - 9000.0f * t; },
         [](float t) { return 0.25f * Decay(t, 0.01f); });
  }
  Normalize(out, 0.85f);
  return out;
}

Buffer Heartbeat() {
  Buffer out(0.8f);
  // Start time and level of the two beats. The second ends at 0.42 s, and the rest of the 0.8 s is
  // the pause.
  for (const auto& [at, beatLevel] : {std::pair{0.0f, 1.0f}, std::pair{0.22f, 0.7f}}) {
    const float level = beatLevel;  // clang 14 (the browser build) cannot capture a binding
    Tone(out, at, 0.2f, Wave::Sine, [](float t) { return 55.0f + 25.0f * Decay(t, 0.03f); },
         [level](float t) { return level * AttackDecay(t, 0.01f, 0.05f); });
  }
  Normalize(out, 0.85f);
  return out;
}

}  // namespace content::recipes
