/*
 * Gathers the audio sources of its direct children on waking so that one call can stop them all,
 * and switches the global volume together with the stored sound status.
 */
#include "game/flow/sound_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/profile/static_variables.h"

namespace game {

SC_DEFINE_METHODS(Sound_Manager, sc::Component, SC_METHOD(Sound_Manager, Stop_AllSounds),
                  SC_METHOD(Sound_Manager, ChangeSoundState));

void Sound_Manager::Awake() {
  _instance = this;
  world().DontDestroyOnLoad(&gameObject());
  mlist_Sounds.clear();
  // Deeper descendants are not searched, and a child without a source adds no entry, so list
  // positions can differ from child positions.
  for (sc::Transform* child : transform().children())
    if (auto* source = child->gameObject().GetComponent<sc::AudioSource>()) mlist_Sounds.emplace_back(source);
}

void Sound_Manager::Stop_AllSounds() {
  for (auto& s : mlist_Sounds)
    if (s) s->Stop();
}

void Sound_Manager::ChangeSoundState() {
  const int status = StaticVariables::iSoundStatus == 1 ? 0 : 1;
  StaticVariables::iSoundStatus = status;
  sc::AudioListener::SetVolume(static_cast<float>(status));
  sc::Log::Debug("------ Sound Status :::: {}", status);
}

}  // namespace game
