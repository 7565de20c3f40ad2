/*
 * Stores the global volume, clamped to 0 to 1, and has the current world's audio system, if any,
 * apply it.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

namespace sc {

void AudioListener::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (World* world = World::currentOrNull())
    if (AudioSystem* audio = world->FindService<AudioSystem>()) audio->ApplyGains();
}

}  // namespace sc
