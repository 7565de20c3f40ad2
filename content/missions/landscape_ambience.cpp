/*
 * On start, plays the named sound in a loop on the object's audio source, adding a source if there
 * is none; an unavailable sound leaves the object untouched.
 */
#include "content/missions/landscape_ambience.h"

#include "content/audio/sound_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace content {

void LandscapeAmbience::Start() {
  sc::AudioClipPtr clip = Sound(sound);
  if (!clip) return;
  auto* source = GetComponent<sc::AudioSource>();
  if (!source) source = gameObject().AddComponent<sc::AudioSource>();
  source->SetClip(std::move(clip));
  source->SetLoop(true);
  source->SetVolume(volume);
  source->Play();
}

}  // namespace content
