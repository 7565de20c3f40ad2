#pragma once
// The shared sound sources of the game: one persistent object with one child per sound. It
// publishes itself in `_instance` when created and survives scene loads; callers test
// `_instance` before use, so a scene without it plays no shared sounds.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace game {

class Sound_Manager : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<Sound_Manager> _instance;
  sc::Ref<sc::AudioSource> Sound_Menu;
  sc::Ref<sc::AudioSource> Sound_PlayBG;
  sc::Ref<sc::AudioSource> Sound_LeveFail;
  sc::Ref<sc::AudioSource> Sound_Levelcomplete;
  sc::Ref<sc::AudioSource> Sound_LevelcompleteAnim;
  sc::Ref<sc::AudioSource> Sound_ForestTheme;
  sc::Ref<sc::AudioSource> Sound_DesertTheme;
  sc::Ref<sc::AudioSource> Sound_Snow;
  sc::Ref<sc::AudioSource> Sound_BulletMove;
  sc::Ref<sc::AudioSource> Sound_Button;
  sc::Ref<sc::AudioSource> Sound_GunUnlocked;
  sc::Ref<sc::AudioSource> Sound_BloodSplit;
  sc::Ref<sc::AudioSource> Sound_DinoAttack;
  sc::Ref<sc::AudioSource> Sound_DinoDie;
  // The audio source of each child, in child order; the set Stop_AllSounds stops.
  std::vector<sc::Ref<sc::AudioSource>> mlist_Sounds;

  // Publishes the instance, moves the object to the persistent scene and collects the sources.
  void Awake() override;
  void Stop_AllSounds();
  // Flips the profile's sound status (1 -> 0, anything else -> 1) and sets the global volume to it.
  void ChangeSoundState();
};

}  // namespace game
