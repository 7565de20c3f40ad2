#pragma once
// The shared sounds the menu screens play; each is skipped when the scene has no sound manager.
#include "engine/audio/audio_source.h"
#include "game/flow/sound_manager.h"

namespace game::menu_sounds {

inline void PlayClick() {
  if (Sound_Manager* sm = Sound_Manager::_instance.get())
    if (sm->Sound_Button) sm->Sound_Button->Play();
}

inline void PlayGunUnlocked() {
  if (Sound_Manager* sm = Sound_Manager::_instance.get())
    if (sm->Sound_GunUnlocked) sm->Sound_GunUnlocked->Play();
}

// The menu music, started only when it is not already playing: the menu and the armoury both ask
// for it, and going back and forth between them must not restart the track.
inline void PlayMenuMusic() {
  if (Sound_Manager* sm = Sound_Manager::_instance.get())
    if (sm->Sound_Menu && !sm->Sound_Menu->isPlaying()) sm->Sound_Menu->Play();
}

}  // namespace game::menu_sounds
