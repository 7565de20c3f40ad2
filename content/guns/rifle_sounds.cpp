/*
 * Lays existing clips out on one silent mono buffer to make the reload sounds, and looks gun and
 * footstep sounds up by name. LaidOut sizes the buffer and sets its rate, then MixInto adds each
 * cue in turn.
 */
#include "content/guns/rifle_sounds.h"

#include <algorithm>
#include <vector>

#include "content/audio/sound_library.h"

namespace content {
namespace {

constexpr int kRate = 22050;

// Adds `clip` (mixed down to one channel) into `out` from `at` seconds.
void MixInto(std::vector<float>& out, int rate, const sc::AudioClipPtr& clip, float at) {
  if (!clip || clip->empty()) return;
  const int ch = clip->channels();
  const std::vector<float>& data = clip->data();
  // Source frames per output sample, without interpolation: a 44100 clip in a 22050 buffer steps
  // by 2 and skips every other frame.
  const double step = static_cast<double>(clip->frequency()) / rate;
  const auto start = static_cast<size_t>(at * static_cast<float>(rate));
  for (size_t i = start; i < out.size(); ++i) {
    const auto frame = static_cast<size_t>(static_cast<double>(i - start) * step);
    if (frame >= static_cast<size_t>(clip->samples())) break;
    float v = 0.0f;
    for (int c = 0; c < ch; ++c) v += data[frame * static_cast<size_t>(ch) + static_cast<size_t>(c)];
    out[i] = std::clamp(out[i] + v / static_cast<float>(ch), -1.0f, 1.0f);
  }
}

struct Cue {
  sc::AudioClipPtr clip;
  float at = 0.0f;  // seconds
};

// One mono clip `seconds` long with each cue mixed in at its time, at the first cue's rate.
sc::AudioClipPtr LaidOut(const char* name, float seconds, const std::vector<Cue>& cues) {
  // The list must not be empty. The first cue's rate sets the whole buffer, or 22050 if that clip
  // is missing.
  const sc::AudioClipPtr& first = cues.front().clip;
  const int rate = first && first->frequency() > 0 ? first->frequency() : kRate;
  std::vector<float> out(static_cast<size_t>(std::max(seconds, 0.05f) * static_cast<float>(rate)), 0.0f);
  for (const Cue& cue : cues) MixInto(out, rate, cue.clip, cue.at);
  return sc::AudioClip::Create(name, std::move(out), 1, rate);
}

}  // namespace

sc::AudioClipPtr GunSound(std::string_view name) { return Sound(name); }

sc::AudioClipPtr ReloadSound(const GunSounds& sounds, float seconds) {
  const sc::AudioClipPtr mag = GunSound(sounds.magazine), bolt = GunSound(sounds.bolt);
  // Times scale with the reload and follow its clip: the magazine seats at 0.64 and the bolt is
  // fully back at about 0.77.
  return LaidOut("rifle_reload", seconds, {{mag, 0.08f * seconds}, {mag, 0.6f * seconds}, {bolt, 0.78f * seconds}});
}

sc::AudioClipPtr AssaultReloadSound(const GunSounds& sounds) {
  // Offsets here are seconds around the seating moment, not fractions.
  return LaidOut("assault_reload", kAssaultReloadSeconds,
                 {{GunSound(sounds.magazine), 0.02f},
                  {GunSound(sounds.magazineIn), kAssaultMagazineSeatsAt - 0.05f},
                  {GunSound(sounds.bolt), kAssaultMagazineSeatsAt + 0.04f}});
}

std::vector<sc::AudioClipPtr> DirtFootsteps() {
  return {GunSound("step_dirt"), GunSound("step_dirt_2"), GunSound("step_dirt_3")};
}

}  // namespace content
