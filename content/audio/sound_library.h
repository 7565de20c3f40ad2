#pragma once
// Every sound of the game by name ("rifle_shot", "ui_click", "ambience_forest"...), synthesised
// by our own code on first use and shared for the rest of the process. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace content {

// The clip of a sound; an unknown name logs an error and gives null.
sc::AudioClipPtr Sound(std::string_view name);
bool HasSound(std::string_view name);
// Every name, in the library's order.
const std::vector<std::string>& SoundNames();
// Synthesises whatever has not been made yet (a loading screen may call it).
void PreloadSounds();

}  // namespace content
