/*
 * Renders a VoiceParams into a finished call. Three pitched layers and breath noise share one
 * pitch curve and one envelope, then pass through parallel formant filters, an optional closing
 * low-pass and soft clipping. Time is divided by the duration, so that must be above zero.
 */
#include "content/audio/creature_voice.h"

#include <cmath>

namespace content::recipes {

using namespace synth;

Buffer Creature(const VoiceParams& v) {
  Rng rng(v.seed);
  const float d = v.duration;
  const float wobble = rng.Range(4.5f, 6.5f);
  const auto pitch = [=](float t) {
    const float f = v.pitchFrom + (v.pitchTo - v.pitchFrom) * Smooth(0.0f, 1.0f, t / d);
    return f * (1.0f + v.vibrato * std::sin(kTau * wobble * t));
  };
  const float raspTo = v.raspTo > 0.0f ? v.raspTo : v.rasp;
  const auto env = [=](float t) {
    const float rate = v.rasp + (raspTo - v.rasp) * (t / d);
    const float chop = 1.0f - v.raspDepth + v.raspDepth * (0.5f + 0.5f * std::sin(kTau * rate * t));
    return Ar(t, v.attack, v.release, d) * chop;
  };

  Buffer raw(d);
  Tone(raw, 0.0f, d, Wave::Saw, pitch, [&](float t) { return 0.5f * env(t); });
  // The slight detune makes the two saws beat: at 100 Hz they differ by 0.7 Hz.
  Tone(raw, 0.0f, d, Wave::Saw, [&](float t) { return 1.007f * pitch(t); }, [&](float t) { return 0.35f * env(t); });
  Tone(raw, 0.0f, d, v.square ? Wave::Square : Wave::Triangle, [&](float t) { return 0.5f * pitch(t); },
       [&](float t) { return 0.3f * env(t); });
  Noise(raw, 0.0f, d, rng, [&](float t) { return 0.4f * v.breath * env(t); });

  // Copied before raw is low-passed below, or the formants would lose their upper content.
  Buffer a = raw, b = raw;
  Biquad(a, FilterKind::BandPass, v.formant1, v.q);
  Biquad(b, FilterKind::BandPass, v.formant2, v.q);
  Buffer out(d);
  Mix(out, a, 0.0f, 1.0f);
  Mix(out, b, 0.0f, 0.6f);
  Biquad(raw, FilterKind::LowPass, 0.8f * v.formant1);
  Mix(out, raw, 0.0f, 0.35f);
  if (v.closeTo > 0.0f) {
    const float open = 3.0f * v.formant2;
    BiquadSweep(out, FilterKind::LowPass, [=](float t) { return open + (v.closeTo - open) * (t / d); });
  }
  // Levelling first gives drive the same effect whatever the filters left; the second pass sets
  // the output peak.
  Normalize(out, 1.0f);
  SoftClip(out, v.drive);
  Normalize(out, 0.92f);
  return out;
}

}  // namespace content::recipes
