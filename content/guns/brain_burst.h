#pragma once
// A brain model of pieces carrying BrainExplosion, the gore effect key B sets off:
//
//   BrainExplosion        BrainExplosion (mg_BrainObj = Brain); detaches itself when set off
//    └ Brain
//       └ Lobe_*          a mesh, a sphere collider and a rigid body each, gravity off until
//                         set off, on the "ignore ray cast" layer (shots and the cross-hair
//                         pass through)
//
// The lobes' models overlap so they read as one brain, while their colliders keep apart: at rest
// nothing touches, so nothing drifts before the burst. The brain is built switched off, so the
// player never sees it before key B.
#include "engine/core/math.h"

namespace sc {
class GameObject;
}

namespace content {

// The pieces of the brain model, and the radius of each one's collider.
inline constexpr int kBrainPieces = 8;
inline constexpr float kBrainPieceRadius = 0.1f;

// Builds the brain under `parent` at local position `at`.
sc::GameObject* BuildBrainBurst(sc::GameObject* parent, const sc::Vector3& at);

}  // namespace content
