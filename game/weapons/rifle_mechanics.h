#pragma once
// Pieces both rifles share: the reserve draw of a reload, the muzzle flash, the shot and reload
// sounds, the spent shell, the magazine hidden for part of a reload, the empty click of a dry
// rifle, the fields of view approaching their targets, the weapon model moving toward a pose and
// the switching of the rifle model's renderers.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/routine.h"

namespace sc {
class AudioSource;
class Camera;
class Transform;
}  // namespace sc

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

// Waits `seconds`, then throws a spent shell from `at` (EjectShell).
sc::Routine EjectShellAfter(sc::Prefab shell, sc::Ref<sc::GameObject> at, float seconds);

// Switches `obj` off at once and on again after `seconds` (the magazine during a reload).
sc::Routine HideFor(sc::Ref<sc::GameObject> obj, float seconds);

// A dry rifle's answer to the primary fire input: when "Fire1" went down this frame, plays
// `emptySound` once on `source` and returns true; otherwise returns false.
bool ClickEmpty(sc::AudioSource* source, const sc::AudioClipPtr& emptySound);

// The main camera's field of view moves toward `mainTarget` by a factor of 5 × dt, the weapon
// camera's toward `weaponTarget` by 2 × dt (linear interpolation each frame).
void ApproachFieldsOfView(sc::Camera* weaponCamera, float mainTarget, float weaponTarget, float dt);

// Moves the weapon model's local position toward `pose` by at most `maxStep`.
void MoveTowardPose(sc::Transform& model, const sc::Vector3& pose, float maxStep);

// Switches the renderer on each object (those that have one) on or off.
void SetRenderersEnabled(const std::vector<sc::Ref<sc::GameObject>>& objects, bool on);

}  // namespace game::rifle
