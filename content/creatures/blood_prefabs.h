#pragma once
// Templates of the blood a hit leaves on a creature: a spray of droplets along the surface normal
// (the copy is rotated so its up axis is the normal) and a splat projector (the copy looks at the
// hit point from 7 m to the creature's side). Both end themselves.
#include "engine/core/prefab.h"

namespace content {

// "BloodPart": a one-shot spray that destroys itself after 2 s.
sc::Prefab BloodPartPrefab();
// "HitBloodProjector": lays a blood splat 7 m ahead of itself, facing back; gone after 30 s.
sc::Prefab BloodProjectorPrefab();

inline constexpr float kBloodProjectorReach = 7.0f;

}  // namespace content
