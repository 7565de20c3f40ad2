#pragma once
// The persistent sound manager of the game: one object with a child per shared sound, each
// child an audio source playing the synthesised sound (content/audio) that fits the field best.
#include <span>
#include <vector>

#include "game/flow/sound_manager.h"

namespace content {

using SoundManagerSource = sc::Ref<sc::AudioSource> game::Sound_Manager::*;

struct SoundSlot {
  const char* field;  // the Sound_Manager field (and the child's name)
  const char* sound;  // the synthesised sound it plays
  bool loop;
  float volume;
};

// One slot per audio-source field of Sound_Manager, in the manager's field order.
const std::vector<SoundSlot>& SoundManagerSlots();
struct SoundManagerFieldRef {
  const char* name;
  SoundManagerSource field;
};
// Every audio-source field of Sound_Manager by name, in the manager's field order.
std::span<const SoundManagerFieldRef> SoundManagerFields();

// Builds the manager under the world being built; it publishes itself and survives scene loads
// when it goes live.
game::Sound_Manager* BuildSoundManager();

}  // namespace content
