#pragma once
// What a ray cast reports about one hit.
#include "engine/core/math.h"

namespace sc {

class Collider;
class Rigidbody;
class Transform;

// Whether a query reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
  Vector3 point{0.0f};    // world position of the hit
  Vector3 normal{0.0f};   // surface normal at the hit, facing the ray
  float distance = 0.0f;  // from the ray's origin
  Collider* collider = nullptr;
  Transform* transform = nullptr;  // the collider's transform
  Rigidbody* rigidbody = nullptr;  // the collider's attached rigid body, if any
};

}  // namespace sc
