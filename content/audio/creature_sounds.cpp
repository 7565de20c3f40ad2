/*
 * Synthesises growls, roars and smaller creature noises as sample buffers. Most recipes only
 * choose VoiceParams and let Creature do the work, including the final levelling; fields they
 * leave out keep the struct's defaults. The short noises are built directly from tones and
 * filtered noise and call Normalize themselves. DinoAttack combines both ways, laying Bite over a
 * voice. Seeds are fixed for a given recipe and variant, so the same call gives the same sound.
 */
#include <cmath>

#include "content/audio/creature_voice.h"
#include "content/audio/sound_recipes.h"

namespace content::recipes {

using namespace synth;

// Variant 0 is the shorter, higher growl. Any other value takes the second set of numbers and
// differs from its fellows only by seed.
Buffer Growl(int variant) {
  VoiceParams v;
  v.duration = variant == 0 ? 1.5f : 1.8f;
  v.pitchFrom = variant == 0 ? 72.0f : 58.0f;
  v.pitchTo = variant == 0 ? 66.0f : 54.0f;
  v.rasp = variant == 0 ? 27.0f : 33.0f;
  v.raspDepth = 0.7f;
  v.formant1 = 380.0f;
  v.formant2 = 850.0f;
  v.breath = 0.35f;
  v.attack = 0.2f;
  v.release = 0.5f;
  v.vibrato = 0.05f;
  v.seed = 21u + static_cast<uint32_t>(variant);
  return Creature(v);
}

// Two sizes of roar: any variant other than 0 is longer, lower in pitch and lower in both
// formants, which makes the animal sound bigger.
Buffer Roar(int variant) {
  VoiceParams v;
  v.duration = variant == 0 ? 2.2f : 2.6f;
  v.pitchFrom = variant == 0 ? 150.0f : 115.0f;
  v.pitchTo = variant == 0 ? 88.0f : 64.0f;
  v.rasp = variant == 0 ? 41.0f : 36.0f;
  v.raspDepth = 0.55f;
  v.formant1 = variant == 0 ? 560.0f : 460.0f;
  v.formant2 = variant == 0 ? 1150.0f : 980.0f;
  v.breath = 0.5f;
  v.attack = 0.18f;
  v.release = 0.9f;
  v.drive = 2.6f;
  v.seed = 31u + static_cast<uint32_t>(variant);
  return Creature(v);
}

Buffer RoarSmall() {
  VoiceParams v;
  v.duration = 0.9f;
  v.pitchFrom = 540.0f;
  v.pitchTo = 380.0f;
  v.rasp = 63.0f;
  v.raspDepth = 0.6f;
  v.formant1 = 1500.0f;
  v.formant2 = 2600.0f;
  // Higher than the default 1.8, so the formant bands are narrower and ring more.
  v.q = 2.5f;
  v.breath = 0.3f;
  v.attack = 0.05f;
  v.release = 0.4f;
  v.seed = 41u;
  return Creature(v);
}

Buffer Chirp() {
  Buffer out(0.42f);
  for (int i = 0; i < 3; ++i) {
    const float at = 0.12f * static_cast<float>(i);
    // The middle chirp sits 250 Hz higher. Each sweeps up 1400 Hz in 0.07 s: 2200 to 3600, 2450 to
    // 3850, then 2200 to 3600 again.
    const float base = 2200.0f + 250.0f * static_cast<float>(i % 2);
    Tone(out, at, 0.07f, Wave::Sine, [base](float t) { return base + 1400.0f * (t / 0.07f); },
         [](float t) { return Ar(t, 0.01f, 0.03f, 0.07f); });
  }
  Normalize(out, 0.8f);
  return out;
}

Buffer Bite() {
  Rng rng(51);
  Buffer out(0.25f);
  Buffer snap(0.05f);
  Noise(snap, 0.0f, 0.05f, rng, [](float t) { return Decay(t, 0.008f); });
  Biquad(snap, FilterKind::LowPass, 2200.0f);
  Mix(out, snap, 0.0f, 1.0f);
  Tone(out, 0.0f, 0.2f, Wave::Sine, [](float t) { return 90.0f + 80.0f * Decay(t, 0.03f); },
       [](float t) { return 0.8f * Decay(t, 0.05f); });
  Normalize(out, 0.9f);
  return out;
}

Buffer Sniff() {
  // One generator serves both puffs, so the second is made of different noise from the first.
  Rng rng(52);
  Buffer out(0.5f);
  for (float at : {0.0f, 0.22f}) {
    Buffer puff(0.16f);
    Noise(puff, 0.0f, 0.16f, rng, [](float t) { return Ar(t, 0.03f, 0.1f, 0.16f); });
    Biquad(puff, FilterKind::BandPass, 2500.0f, 1.2f);
    Mix(out, puff, at, 1.0f);
  }
  Normalize(out, 0.6f);
  return out;
}

Buffer Swallow() {
  Buffer out(0.3f);
  // Falls from 320 Hz to 144 Hz over its 0.22 s. A much longer tone would need a gentler slope,
  // since this one reaches zero at 0.4 s.
  Tone(out, 0.02f, 0.22f, Wave::Sine, [](float t) { return 320.0f - 800.0f * t; },
       [](float t) { return Ar(t, 0.02f, 0.12f, 0.22f); });
  Tone(out, 0.0f, 0.25f, Wave::Sine, 90.0f, [](float t) { return 0.5f * Decay(t, 0.06f); });
  Normalize(out, 0.7f);
  return out;
}

Buffer DinoDie() {
  VoiceParams v;
  v.duration = 2.2f;
  v.pitchFrom = 130.0f;
  v.pitchTo = 45.0f;
  v.rasp = 30.0f;
  v.raspTo = 11.0f;
  v.raspDepth = 0.65f;
  v.formant1 = 520.0f;
  v.formant2 = 900.0f;
  // Makes Creature close a low-pass over the sound, from three times formant2 (2700 Hz) down to
  // 250 Hz at the end, passing 1475 Hz halfway.
  v.closeTo = 250.0f;
  v.breath = 0.45f;
  v.attack = 0.1f;
  v.release = 1.2f;
  v.seed = 61u;
  return Creature(v);
}

Buffer DinoAttack() {
  VoiceParams v;
  v.duration = 1.3f;
  v.pitchFrom = 240.0f;
  v.pitchTo = 160.0f;
  v.rasp = 48.0f;
  v.raspDepth = 0.6f;
  v.formant1 = 800.0f;
  v.formant2 = 1600.0f;
  v.breath = 0.4f;
  v.attack = 0.06f;
  v.release = 0.5f;
  v.drive = 3.0f;
  v.seed = 71u;
  Buffer out = Creature(v);
  // Both snaps are the same sound, as Bite uses a fixed seed. They end at 0.6 s and 1.15 s, inside
  // the 1.3 s voice.
  Mix(out, Bite(), 0.35f, 0.8f);
  Mix(out, Bite(), 0.9f, 0.7f);
  out.s.resize(out.At(v.duration));
  // Creature has already levelled the voice, but adding the bites changes the peak, so the sum is
  // levelled again.
  Normalize(out, 0.95f);
  return out;
}

Buffer PteranodonScreech() {
  VoiceParams v;
  v.duration = 0.9f;
  v.pitchFrom = 950.0f;
  v.pitchTo = 620.0f;
  v.rasp = 85.0f;
  v.raspDepth = 0.5f;
  v.formant1 = 2200.0f;
  v.formant2 = 3400.0f;
  v.q = 3.0f;
  v.breath = 0.2f;
  v.attack = 0.03f;
  v.release = 0.35f;
  v.square = true;
  v.seed = 81u;
  return Creature(v);
}

}  // namespace content::recipes
