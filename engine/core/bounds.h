/*
 * Keeps a box as centre and half-size, so the overlap tests only compare a centre distance with
 * the extents on each axis, while growing to hold something goes through the corners and rebuilds
 * the box with FromMinMax. The comparisons are inclusive, so boxes that merely touch intersect.
 */
#pragma once
// An axis-aligned box: centre and half-size. Shared by physics (collider bounds) and rendering
// (mesh and renderer bounds).
#include <cmath>

#include "engine/core/math.h"

namespace sc {

struct Bounds {
  Vector3 center{0.0f};
  Vector3 extents{0.0f};  // half the size

  Bounds() = default;
  Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}
  static Bounds FromMinMax(const Vector3& lo, const Vector3& hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }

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
  // A default box is the point at the origin, not an empty box, so growing from one keeps the
  // origin inside.
  void Encapsulate(const Vector3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
  void Encapsulate(const Bounds& b) { *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max())); }
  void Expand(float amount) { extents += Vector3(amount * 0.5f); }
  // The box around this box after an affine transform.
  Bounds Transformed(const Matrix4& m) const {
    const Vector3 c(m * Vector4(center, 1.0f));
    Vector3 e(0.0f);
    // Absolute matrix entries give the furthest reach along each axis without visiting the eight
    // corners: a quarter turn about z takes extents (2, 1, 0) to (1, 2, 0).
    for (int col = 0; col < 3; ++col)
      for (int row = 0; row < 3; ++row) e[row] += std::abs(m[col][row]) * extents[col];
    // Filled field by field because the two-argument constructor would halve e again.
    Bounds out;
    out.center = c;
    out.extents = e;
    return out;
  }
};

}  // namespace sc
