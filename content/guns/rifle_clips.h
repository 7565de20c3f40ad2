#pragma once
// The rifle's own clips, keyframed on its model: the shot (recoil, then the bolt cycled when the
// magazine holds more than one round), the reload (the rifle tilts, the magazine comes back up
// from below halfway through, the bolt chambers a round) and the ready motion (the rifle comes
// up, the bolt closes). Paths are relative to the rifle object, whose child "Model" holds the
// parts; every clip ends in the rest pose.
#include "content/guns/gun_catalogue.h"
#include "content/guns/rifle_model.h"
#include "engine/anim/animation_clip.h"

namespace content {

struct RifleClips {
  sc::ClipPtr fire, ready, reload;
  // Seconds from the shot to the spent shell: when the bolt is drawn back, in the fire clip or,
  // for a single-shot rifle, in the reload that follows it.
  float shellEjectDelay = 0.0f;
};

inline constexpr const char* kRifleModelPath = "Model";
inline constexpr const char* kRifleBoltPath = "Model/Bolt";
inline constexpr const char* kRifleMagazinePath = "Model/Magazine";

RifleClips BuildRifleClips(const GunSpec& gun, const RifleGeometry& at);

}  // namespace content
