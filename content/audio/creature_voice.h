#pragma once
// A throat for growls, roars and calls: detuned saws (a square for shrieks) gliding in pitch,
// chopped by a fast "rasp" tremolo, shaped by two formant filters, with breath noise and drive.
#include <cstdint>

#include "content/audio/synth.h"

namespace content::recipes {

struct VoiceParams {
  float duration = 1.5f;
  float pitchFrom = 80.0f, pitchTo = 70.0f;  // Hz, eased from one to the other
  float rasp = 30.0f, raspTo = 0.0f;         // tremolo rate (Hz); raspTo 0 keeps it
  float raspDepth = 0.6f;
  float formant1 = 500.0f, formant2 = 1100.0f, q = 1.8f;
  float closeTo = 0.0f;  // low-pass closing to this cutoff over the sound; 0 leaves it open
  float breath = 0.4f;   // noise level
  float attack = 0.15f, release = 0.5f;
  float vibrato = 0.03f;  // fraction of the pitch
  float drive = 2.0f;
  bool square = false;
  uint32_t seed = 1;
};

synth::Buffer Creature(const VoiceParams& v);

}  // namespace content::recipes
