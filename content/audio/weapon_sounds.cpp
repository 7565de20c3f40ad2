/*
 * Assembles gun sounds from layers of filtered noise and decaying sines. Two helpers do most of
 * the work: Click makes a short metallic tick with a ring, and Shot makes a whole gunshot. The
 * other recipes mostly place clicks, scrapes and thuds on a timeline with Mix, and Reload reuses
 * two finished recipes. Seeds are fixed numbers, so changing one, or the order of draws from a
 * shared Rng, changes how the sound comes out.
 */
#include <cmath>

#include "content/audio/sound_recipes.h"

namespace content::recipes {
namespace {

using namespace synth;

// A metallic click: a tick of noise and a short ring.
Buffer Click(float ring, float tau, float noiseCut, uint32_t seed, float length = 0.08f) {
  // The result is not normalised; callers weigh it with the Mix gain and normalise the finished
  // sound.
  Rng rng(seed);
  Buffer b(length);
  // The tick has its own buffer so that the high-pass leaves the ring untouched.
  Buffer tick(0.01f);
  Noise(tick, 0.0f, 0.01f, rng, [](float t) { return Decay(t, 0.0015f); });
  Biquad(tick, FilterKind::HighPass, noiseCut);
  Mix(b, tick, 0.0f, 1.0f);
  Tone(b, 0.0f, length, Wave::Sine, ring, [tau](float t) { return 0.45f * Decay(t, tau); });
  Tone(b, 0.0f, length, Wave::Sine, ring * 2.37f, [tau](float t) { return 0.2f * Decay(t, 0.6f * tau); });
  return b;
}

// A shot: a sharp crack, a low thump and a rolling tail with echoes off the terrain.
Buffer Shot(float tailTau, float length, float thumpFrom, float thumpTo, float echoDelay, uint32_t seed) {
  // Crack, body and tail draw from this one generator in turn, so reordering or resizing a layer
  // changes the noise of those after it.
  Rng rng(seed);
  Buffer out(length);

  Buffer crack(0.05f);
  Noise(crack, 0.0f, 0.05f, rng, [](float t) { return Decay(t, 0.006f); });
  Biquad(crack, FilterKind::HighPass, 1400.0f);
  Mix(out, crack, 0.0f, 1.0f);

  // The pitch drops quickly towards thumpTo: for the rifle it starts at 95 Hz, is near 61 Hz after
  // 0.05 s and settles at 42 Hz.
  Tone(out, 0.0f, 0.35f, Wave::Sine, [=](float t) { return thumpTo + (thumpFrom - thumpTo) * Decay(t, 0.05f); },
       [](float t) { return 0.9f * AttackDecay(t, 0.002f, 0.07f); });
  Buffer body(0.4f);
  Noise(body, 0.0f, 0.4f, rng, [](float t) { return AttackDecay(t, 0.002f, 0.09f); });
  Biquad(body, FilterKind::LowPass, 320.0f);
  Mix(out, body, 0.0f, 1.3f);

  Buffer tail(length);
  Noise(tail, 0.0f, length, rng, [=](float t) { return 0.3f * AttackDecay(t, 0.01f, tailTau); });
  // The tail grows duller as it fades, its cutoff falling from 1200 towards 300 Hz.
  BiquadSweep(tail, FilterKind::LowPass, [](float t) { return 300.0f + 900.0f * Decay(t, 0.25f); });
  Mix(out, tail, 0.0f, 1.0f);

  // A copy of the already high-passed crack; the low-pass leaves a narrow band for the
  // reflections, which the rifle gets at 0.23 s and about 0.41 s.
  Buffer slap = crack;
  Biquad(slap, FilterKind::LowPass, 1800.0f);
  Mix(out, slap, echoDelay, 0.35f);
  Mix(out, slap, echoDelay * 1.8f, 0.18f);
  // Runs on the full mix, so the reflections are repeated along with the shot.
  Echo(out, echoDelay * 0.7f, 0.25f, 1500.0f);
  out.s.resize(out.At(length));
  // Clipping comes before the fade so that it does not flatten the fade's curve, and normalising
  // comes last because both steps change the peak.
  SoftClip(out, 1.6f);
  FadeOut(out, 0.2f * length);
  Normalize(out, 0.95f);
  return out;
}

}  // namespace

Buffer RifleShot() { return Shot(0.45f, 1.6f, 95.0f, 42.0f, 0.23f, 11); }

Buffer AssaultShot() { return Shot(0.14f, 0.6f, 130.0f, 60.0f, 0.11f, 12); }

Buffer BoltClick() {
  Rng rng(13);
  Buffer out(0.45f);
  Mix(out, Click(2800.0f, 0.025f, 2500.0f, 131), 0.0f, 0.9f);
  Buffer slide(0.12f);
  Noise(slide, 0.0f, 0.12f, rng, [](float t) { return Ar(t, 0.02f, 0.05f, 0.12f); });
  Biquad(slide, FilterKind::BandPass, 3200.0f, 1.5f);
  Mix(out, slide, 0.05f, 0.5f);
  // The same scrape is used twice, for the bolt going back and then forward, between the opening
  // and closing clicks.
  Mix(out, slide, 0.2f, 0.45f);
  Mix(out, Click(2300.0f, 0.035f, 2000.0f, 132), 0.33f, 1.0f);
  Normalize(out, 0.9f);
  return out;
}

Buffer MagClick() {
  Buffer out(0.3f);
  Buffer low = Click(1200.0f, 0.03f, 800.0f, 141, 0.1f);
  // Dulls the first click so that the second, 0.12 s later, stands out as the brighter one.
  Biquad(low, FilterKind::LowPass, 2500.0f);
  Mix(out, low, 0.0f, 1.0f);
  Mix(out, Click(1900.0f, 0.04f, 1800.0f, 142, 0.14f), 0.12f, 0.9f);
  Normalize(out, 0.9f);
  return out;
}

// The magazine catch clicking and the magazine sliding out of the well.
Buffer MagOut() {
  Rng rng(143);
  Buffer out(0.28f);
  Mix(out, Click(2100.0f, 0.02f, 1900.0f, 144, 0.08f), 0.0f, 0.9f);
  Buffer slide(0.14f);
  Noise(slide, 0.0f, 0.14f, rng, [](float t) { return Ar(t, 0.01f, 0.08f, 0.14f); });
  Biquad(slide, FilterKind::BandPass, 1400.0f, 1.2f);
  Mix(out, slide, 0.04f, 0.55f);
  Normalize(out, 0.85f);
  return out;
}

// A full magazine pushed home: a dull knock into the well, then the catch snapping over.
Buffer MagIn() {
  Buffer out(0.26f);
  // Falls in a straight line from 240 to 168 Hz over its 0.08 s. A much longer tone would need
  // another curve, as this one reaches zero after about 0.27 s.
  Tone(out, 0.0f, 0.08f, Wave::Sine, [](float t) { return 240.0f - 900.0f * t; },
       [](float t) { return 0.7f * AttackDecay(t, 0.002f, 0.02f); });
  Buffer knock = Click(900.0f, 0.025f, 600.0f, 145, 0.1f);
  Biquad(knock, FilterKind::LowPass, 1800.0f);
  Mix(out, knock, 0.0f, 0.9f);
  Mix(out, Click(3000.0f, 0.018f, 2600.0f, 146, 0.08f), 0.07f, 1.0f);
  Normalize(out, 0.9f);
  return out;
}

// The charging handle drawn back and let go: a scrape and a hard slam forward.
Buffer ChargeClick() {
  Rng rng(147);
  Buffer out(0.34f);
  Buffer scrape(0.09f);
  Noise(scrape, 0.0f, 0.09f, rng, [](float t) { return Ar(t, 0.015f, 0.04f, 0.09f); });
  Biquad(scrape, FilterKind::BandPass, 2600.0f, 1.8f);
  Mix(out, scrape, 0.0f, 0.6f);
  Mix(out, Click(1700.0f, 0.03f, 1500.0f, 148, 0.12f), 0.13f, 1.0f);
  // A low thud starting together with the click at 0.13 s gives the slam its weight.
  Tone(out, 0.13f, 0.06f, Wave::Sine, 180.0f, [](float t) { return 0.5f * Decay(t, 0.015f); });
  Normalize(out, 0.9f);
  return out;
}

Buffer EmptyClick() {
  Buffer out = Click(4000.0f, 0.01f, 3000.0f, 151, 0.1f);
  Normalize(out, 0.8f);
  return out;
}

Buffer ShellTinkle() {
  Rng rng(16);
  Buffer out(0.7f);
  // Bounce times in seconds; the gaps shrink from 0.17 to 0.05. With level falling to 0.6 each
  // time, the fifth bounce has about 0.13 of the first one's loudness.
  const float bounces[] = {0.0f, 0.17f, 0.29f, 0.37f, 0.42f};
  float level = 1.0f;
  for (float at : bounces) {
    for (float partial : {3100.0f, 4870.0f, 7300.0f, 9150.0f}) {
      // Each partial is detuned by up to 3 percent and given its own decay at every bounce, so no
      // two bounces ring alike.
      const float f = partial * rng.Range(0.97f, 1.03f);
      const float tau = rng.Range(0.04f, 0.09f);
      Tone(out, at, 0.25f, Wave::Sine, f, [=](float t) { return 0.25f * level * Decay(t, tau); });
    }
    level *= 0.6f;
  }
  Normalize(out, 0.7f);
  return out;
}

Buffer Reload() {
  Buffer out(1.3f);
  Mix(out, Click(1500.0f, 0.03f, 1200.0f, 171, 0.12f), 0.0f, 0.8f);  // magazine out
  // MagClick and BoltClick arrive already normalised to 0.9, while the raw Click above does not,
  // so their gains do not compare directly.
  Mix(out, MagClick(), 0.45f, 1.0f);
  Mix(out, BoltClick(), 0.8f, 0.9f);
  out.s.resize(out.At(1.3f));
  Normalize(out, 0.9f);
  return out;
}

Buffer ScopeZoom() {
  Buffer out(0.3f);
  Tone(out, 0.0f, 0.3f, Wave::Saw, [](float t) { return 180.0f + 280.0f * t; },
       [](float t) { return 0.5f * Ar(t, 0.04f, 0.08f, 0.3f); });
  // The saw climbs from 180 to 264 Hz under a fixed band at 1400 Hz, so its harmonics pass through
  // the band one after another.
  Biquad(out, FilterKind::BandPass, 1400.0f, 2.0f);
  Normalize(out, 0.5f);
  return out;
}

Buffer BulletWhoosh() {
  Rng rng(19);
  const float length = 1.2f;
  Buffer air(length);
  // Loudest as it passes, at 0.45 s, falling in pitch after.
  const auto pass = [](float t) { return 1.0f / (1.0f + 30.0f * (t - 0.45f) * (t - 0.45f)); };
  Noise(air, 0.0f, length, rng, [&](float t) { return pass(t) * Ar(t, 0.05f, 0.3f, 1.2f); });
  // Filters the noise alone: the sine is added afterwards and keeps its full tone.
  BiquadSweep(air, FilterKind::BandPass, [](float t) { return 900.0f + 3200.0f * Decay(t, 0.45f); }, 1.6f);
  Tone(air, 0.0f, length, Wave::Sine, [](float t) { return 520.0f + 420.0f * Decay(t, 0.4f); },
       [&](float t) { return 0.08f * pass(t); });
  Normalize(air, 0.85f);
  return air;
}

}  // namespace content::recipes
