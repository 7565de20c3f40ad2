#pragma once
// A half-line: origin and unit direction.
#include "engine/core/math.h"

namespace sc {

struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace sc
