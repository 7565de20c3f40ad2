#pragma once
// Exact ray tests against primitives, in the shape's local frame. The ray is o + s·d for s in
// [0, maxS]; a ray that starts inside the shape does not hit it. On a hit, s and the outward
// normal are written.
#include "engine/core/math.h"

namespace sc::detail {

bool RayBox(const Vector3& o, const Vector3& d, const Vector3& halfExtents, float maxS, float& s,
            Vector3& normal);
bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& center, float radius, float maxS,
               float& s, Vector3& normal);
// A capsule around the segment a–b.
bool RayCapsule(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b,
                float radius, float maxS, float& s, Vector3& normal);

}  // namespace sc::detail
