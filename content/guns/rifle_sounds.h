#pragma once
// The rifle's sounds by name ("rifle_shot", "bolt_click", "mag_click", "empty_click",
// "shell_tinkle"), and the reload sound laid out along the reload clip: magazine out, magazine in
// half way, the bolt at the end.
#include <string_view>

#include "content/guns/gun_catalogue.h"
#include "engine/audio/audio_clip.h"

namespace content {

// The named sound from the game's sound library.
sc::AudioClipPtr GunSound(std::string_view name);

// One clip `seconds` long: the gun's magazine sound at 0.08 and 0.6 of it, its bolt at 0.78.
sc::AudioClipPtr ReloadSound(const GunSounds& sounds, float seconds);

}  // namespace content
