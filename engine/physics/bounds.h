/*
 * Keeps a box as centre and half size, so point and overlap tests need one absolute difference per
 * axis, with touching faces counted as inside.
 */
#pragma once
// An axis-aligned box in world space.
#include "engine/core/math.h"

namespace sc {

struct Bounds {
  Vector3 center{0.0f};
  Vector3 extents{0.0f};  // half the size

  // Corners (0,0,0) and (4,2,2) give center and extents (2,1,1). mn must not exceed mx on any
  // axis: a negative extent makes Contains fail for every point.
  static Bounds FromMinMax(const Vector3& mn, const Vector3& mx) {
    return {(mn + mx) * 0.5f, (mx - mn) * 0.5f};
  }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }
  bool Contains(const Vector3& p) const {
    const Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  bool Intersects(const Bounds& o) const {
    const Vector3 d = glm::abs(o.center - center);
    const Vector3 e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
  }
  Vector3 ClosestPoint(const Vector3& p) const { return glm::clamp(p, min(), max()); }
  // Grows from the current box, so a default Bounds keeps the origin inside.
  void Encapsulate(const Vector3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
};

}  // namespace sc
