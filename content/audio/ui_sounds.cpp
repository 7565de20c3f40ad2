/*
 * Builds the interface sounds from two small instruments, a bell and a horn, plus short bursts of
 * noise. Each recipe places its notes in one buffer by start time and normalises at the very end,
 * so the note levels matter only relative to one another and the last call sets the peak.
 */
#include <cmath>

#include "content/audio/sound_recipes.h"

namespace content::recipes {
namespace {

using namespace synth;

// A struck bell or marimba bar: a few partials, the upper ones dying faster.
void Bell(Buffer& b, float at, float freq, float level, float tau, bool bright = true) {
  const float partials[][2] = {{1.0f, 1.0f}, {2.0f, 0.35f}, {2.76f, 0.25f}, {5.4f, 0.12f}};
  for (const auto& p : partials) {
    // Drops just the 5.4 partial, for a mellower bell.
    if (!bright && p[0] > 3.0f) continue;
    Tone(b, at, 4.0f * tau, Wave::Sine, freq * p[0],
         [=](float t) { return level * p[1] * AttackDecay(t, 0.002f, tau / p[0]); });
  }
}

// A soft brass-like note: a saw through a low-pass that opens with the note, with vibrato.
void Horn(Buffer& b, float at, float length, float note, float level, float vibrato) {
  // Rendered apart so that the sweep filters this note and not what b already holds.
  Buffer v(length);
  const float f = Midi(note);
  Tone(v, 0.0f, length, Wave::Saw, [=](float t) { return f * (1.0f + vibrato * std::sin(kTau * 5.5f * t) * Smooth(0.1f, 0.5f, t)); },
       [=](float t) { return level * Ar(t, 0.04f, 0.12f, length); });
  // For a 1.2 s note the cutoff climbs from 500 Hz to about 1820 Hz at 0.15 s, then sinks to about
  // 1050 Hz by the end.
  BiquadSweep(v, FilterKind::LowPass, [=](float t) { return 500.0f + 1500.0f * Smooth(0.0f, 0.15f, t) * Decay(t, length); });
  Mix(b, v, at, 1.0f);
}

}  // namespace

Buffer UiClick() {
  Rng rng(301);
  Buffer out(0.05f);
  Tone(out, 0.0f, 0.05f, Wave::Sine, 1800.0f, [](float t) { return Decay(t, 0.008f); });
  Noise(out, 0.0f, 0.005f, rng, [](float t) { return 0.3f * Decay(t, 0.001f); });
  Normalize(out, 0.7f);
  return out;
}

Buffer UiSwoosh() {
  Rng rng(302);
  Buffer out(0.3f);
  Noise(out, 0.0f, 0.3f, rng, [](float t) { return Ar(t, 0.08f, 0.15f, 0.3f); });
  // The band's centre climbs from 600 to 3000 Hz over the 0.3 s.
  BiquadSweep(out, FilterKind::BandPass, [](float t) { return 600.0f + 8000.0f * t; }, 1.5f);
  Normalize(out, 0.6f);
  return out;
}

Buffer Coin() {
  Buffer out(0.6f);
  Bell(out, 0.0f, Midi(83.0f), 0.8f, 0.12f);   // B5
  Bell(out, 0.08f, Midi(88.0f), 1.0f, 0.25f);  // E6
  out.s.resize(out.At(0.6f));
  // The second bell would ring until 1.08 s but the buffer stops at 0.6 s, so the fade keeps the
  // cut from clicking.
  FadeOut(out, 0.1f);
  Normalize(out, 0.8f);
  return out;
}

Buffer Unlock() {
  Buffer out(0.8f);
  const float notes[] = {79.0f, 84.0f, 91.0f};  // G5 C6 G6
  for (int i = 0; i < 3; ++i) Bell(out, 0.09f * static_cast<float>(i), Midi(notes[i]), 0.8f, 0.2f);
  out.s.resize(out.At(0.8f));
  FadeOut(out, 0.15f);
  Normalize(out, 0.8f);
  return out;
}

Buffer Complete() {
  Buffer out(2.0f);
  const float arpeggio[] = {72.0f, 76.0f, 79.0f, 84.0f};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) Bell(out, 0.13f * static_cast<float>(i), Midi(arpeggio[i]), 0.7f, 0.3f, false);
  // The chord repeats the arpeggio's notes together, each quieter because four now sound at once.
  for (float n : {72.0f, 76.0f, 79.0f, 84.0f}) Bell(out, 0.6f, Midi(n), 0.45f, 0.6f, false);
  Horn(out, 0.6f, 1.3f, 60.0f, 0.25f, 0.004f);
  out.s.resize(out.At(2.0f));
  FadeOut(out, 0.3f);
  Normalize(out, 0.85f);
  return out;
}

Buffer Failed() {
  Buffer out(2.2f);
  const float notes[] = {67.0f, 66.0f, 65.0f};  // G4 F#4 F4, then a long E4
  // Notes of 0.3 s start 0.32 s apart, leaving a short gap; the long one follows on the same beat
  // at 0.96 s.
  for (int i = 0; i < 3; ++i) Horn(out, 0.32f * static_cast<float>(i), 0.3f, notes[i], 0.6f, 0.0f);
  Horn(out, 0.96f, 1.2f, 64.0f, 0.6f, 0.03f);
  out.s.resize(out.At(2.2f));
  FadeOut(out, 0.25f);
  Normalize(out, 0.85f);
  return out;
}

}  // namespace content::recipes
