#pragma once
// The rifle's throwaway objects: the spent shell (a rigid body that tinkles and goes after a few
// seconds), the bullet the bullet camera follows, the bullet hole left on scenery, and the muzzle
// flash and smoke emitted on each shot.
#include "content/guns/gun_catalogue.h"
#include "engine/core/prefab.h"

namespace sc {
class GameObject;
}

namespace content {

// Seconds a spent shell lies on the ground before it is removed.
inline constexpr float kShellLifetime = 3.0f;

// The shell's body is on the "ignore ray cast" layer (shots and the cross-hair never hit it); its
// model is drawn on `modelLayer` (the weapon camera's, so it leaves the rifle the camera draws).
sc::Prefab SpentShellPrefab(const GunSounds& sounds, int modelLayer);

// The bullet of the bullet camera: BulletControl with its spinning model, smoke trail, fire tail
// and blood burst (which sprays back toward the shooter). No collider: it arrives by distance, so
// passing through the player's own body or a creature's outer collider never ends it early.
sc::Prefab SniperBulletPrefab();

// A bullet hole decal (shot resolution parents and names it).
sc::Prefab BulletHolePrefab();

// Flash and smoke particle systems under `muzzle`, facing its forward axis, on `layer`.
void AddMuzzleEffects(sc::GameObject* muzzle, int layer);

}  // namespace content
