#pragma once
// The rifles' sounds by name ("rifle_shot", "assault_shot", "bolt_click", "charge_click",
// "mag_click", "mag_out", "mag_in", "empty_click", "shell_tinkle"), the reload sounds laid out
// along the reloads (the sniper's clip, the assault rifle's fixed timetable) and the player's
// footsteps.
#include <string_view>
#include <vector>

#include "content/guns/gun_catalogue.h"
#include "engine/audio/audio_clip.h"

namespace content {

// The named sound from the game's sound library.
sc::AudioClipPtr GunSound(std::string_view name);

// One clip `seconds` long: the gun's magazine sound at 0.08 and 0.6 of it, its bolt at 0.78.
sc::AudioClipPtr ReloadSound(const GunSounds& sounds, float seconds);

// The assault reload, kAssaultReloadSeconds long: the magazine out at once, the new one in as it
// seats (a little after the magazine model shows again at 1.5 s), the charging handle after it.
sc::AudioClipPtr AssaultReloadSound(const GunSounds& sounds);

// The player's footsteps on dirt (playercontroller::footSounds).
std::vector<sc::AudioClipPtr> DirtFootsteps();

}  // namespace content
