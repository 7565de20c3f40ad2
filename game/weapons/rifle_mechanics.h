#pragma once
// Pieces both rifles share: the reserve draw of a reload, the muzzle flash, the shot and reload
// sounds, the spent shell and the switching of the rifle model's renderers.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"

namespace sc {
class AudioSource;
}

namespace game::rifle {

// A reload's draw from the reserve: the reload size shrinks to what the reserve holds (and stays
// so), the reserve gives that many rounds. Returns the rounds drawn.
int DrawReloadRounds(int& ammoToReload, int& ammo);

// Every particle system on and under `muzzle` emits one particle.
void EmitMuzzleFlash(sc::GameObject* muzzle);

// The shot sound with a pitch of 0.98 + 0.1 × a uniform random number in [0, 1].
void PlayShotSound(sc::AudioSource* source, const sc::AudioClipPtr& clip);

// Plays `clip` once through (no loop, volume 1) from `atSeconds`.
void PlayFromTime(sc::AudioSource* source, const sc::AudioClipPtr& clip, float atSeconds);

// A spent shell at `at`'s position and rotation, pushed by a force of (20, 80, 0) and a torque of
// (35, 45, 0) in its own axes, as continuous forces. Returns it.
sc::GameObject* EjectShell(const sc::Prefab& shell, const sc::GameObject* at);

// Switches the renderer on each object (those that have one) on or off.
void SetRenderersEnabled(const std::vector<sc::Ref<sc::GameObject>>& objects, bool on);

}  // namespace game::rifle
