/*
 * Builds low-poly meshes in which each triangle owns its three vertices, so normals and colours
 * stay flat across a facet. RingsAlong, Horn and Blob describe a shape as a row of elliptic rings,
 * and Loft joins neighbouring rings with quads; Slab skips the rings and makes its triangles
 * directly. Both routes end in AddFacing, which settles the winding from an outward direction, so
 * callers need not order their corners.
 */
#include "content/creatures/loft.h"

#include <cmath>

#include "content/creatures/creature_layout.h"

namespace content {
namespace {

using sc::Color;
using sc::Mesh;
using sc::Vector3;
namespace math = sc::math;

// Appends a triangle whose front faces `outward`; degenerate ones are dropped.
void AddFacing(Mesh& m, Vector3 a, Vector3 b, Vector3 c, const Vector3& outward, const Color& color) {
  Vector3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  // Zero-area triangles have no normal to divide out. They occur by design where a ring shrinks to
  // a point, as at the tip of a horn with no tip radius.
  if (len < 1e-12f) return;
  // Winding and normal must turn together: swapping two corners reverses the cross product, so the
  // normal is negated to match.
  if (glm::dot(n, outward) < 0) {
    std::swap(b, c);
    n = -n;
  }
  n /= len;
  const auto base = static_cast<uint32_t>(m.vertices.size());
  for (const Vector3& p : {a, b, c}) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.colors.push_back(color);
  }
  m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2});
}

Vector3 RingPoint(const LoftRing& r, float theta) {
  return r.center + r.right * (std::sin(theta) * r.halfWidth) + r.up * (std::cos(theta) * r.halfHeight);
}

}  // namespace

float Hash01(const Vector3& p, float seed) {
  const float v = std::sin(glm::dot(p, Vector3(12.9898f, 78.233f, 37.719f)) + seed * 17.17f) * 43758.5453f;
  // Subtracting the floor keeps negative values in range too: -2.3 gives 0.7.
  return v - std::floor(v);
}

std::vector<LoftRing> RingsAlong(const std::vector<Vector3>& path, int rings,
                                 const std::function<sc::Vector2(float)>& halfSize, const Vector3& upHint) {
  std::vector<LoftRing> out;
  // At least two rings keep the division by rings - 1 valid; five rings give u = 0, 0.25, 0.5,
  // 0.75 and 1.
  rings = std::max(rings, 2);
  for (int i = 0; i < rings; ++i) {
    LoftRing r;
    r.u = static_cast<float>(i) / static_cast<float>(rings - 1);
    Vector3 tangent;
    r.center = PointAlong(path, r.u, &tangent);
    r.forward = tangent;
    // Takes out the part of the hint that lies along the path, leaving an up at right angles to
    // it. Where the path runs parallel to the hint nothing is left, and a cross product with the X
    // axis stands in.
    Vector3 up = upHint - tangent * glm::dot(upHint, tangent);
    if (glm::length(up) < 1e-3f) up = glm::cross(tangent, Vector3(1, 0, 0));
    r.up = math::Normalize(up);
    r.right = glm::cross(r.up, r.forward);
    const sc::Vector2 hs = halfSize(r.u);
    r.halfWidth = hs.x;
    r.halfHeight = hs.y;
    out.push_back(r);
  }
  return out;
}

// Fewer than two rings or three segments give an empty mesh, and an empty colour callback paints
// white.
Mesh Loft(const std::vector<LoftRing>& rings, int segments, const FaceColorFn& color, bool capStart, bool capEnd) {
  Mesh m;
  if (rings.size() < 2 || segments < 3) return m;
  std::vector<float> s{0.0f};
  for (size_t i = 1; i < rings.size(); ++i) s.push_back(s.back() + glm::length(rings[i].center - rings[i - 1].center));
  const float step = 2.0f * math::kPi / static_cast<float>(segments);

  for (size_t r = 0; r + 1 < rings.size(); ++r) {
    const LoftRing &r0 = rings[r], &r1 = rings[r + 1];
    const Vector3 axis = 0.5f * (r0.center + r1.center);
    // The mean of the four half sizes stands in for a radius, so `around` is an estimate on an
    // ellipse: half sizes of 0.3 and 0.2 on both rings give 0.25, or about 0.79 m from top to
    // underside.
    const float radius = 0.25f * (r0.halfWidth + r0.halfHeight + r1.halfWidth + r1.halfHeight);
    for (int k = 0; k < segments; ++k) {
      const float t0 = step * static_cast<float>(k), t1 = step * static_cast<float>(k + 1);
      const Vector3 a = RingPoint(r0, t0), b = RingPoint(r0, t1), c = RingPoint(r1, t1), d = RingPoint(r1, t0);
      FaceSpot spot;
      spot.position = 0.25f * (a + b + c + d);
      spot.u = 0.5f * (r0.u + r1.u);
      spot.s = 0.5f * (s[r] + s[r + 1]);
      spot.theta = 0.5f * (t0 + t1);
      spot.around = spot.theta * radius;
      const Color col = color ? color(spot) : Color::White();
      const Vector3 out = spot.position - axis;
      AddFacing(m, a, b, c, out, col);
      AddFacing(m, a, c, d, out, col);
    }
  }
  // Every triangle of a cap reports the ring's centre as its position and leaves `around` at 0, so
  // colour that depends on position is the same across the cap.
  const auto cap = [&](const LoftRing& ring, float u, float sAt, const Vector3& outward) {
    for (int k = 0; k < segments; ++k) {
      const float t0 = step * static_cast<float>(k), t1 = step * static_cast<float>(k + 1);
      FaceSpot spot;
      spot.position = ring.center;
      spot.u = u;
      spot.s = sAt;
      spot.theta = 0.5f * (t0 + t1);
      AddFacing(m, ring.center, RingPoint(ring, t0), RingPoint(ring, t1), outward,
                color ? color(spot) : Color::White());
    }
  };
  if (capStart) cap(rings.front(), 0.0f, 0.0f, -rings.front().forward);
  if (capEnd) cap(rings.back(), 1.0f, s.back(), rings.back().forward);
  m.RecalculateBounds();
  return m;
}

Mesh Horn(const Vector3& base, const Vector3& dir, const Vector3& bendToward, float length, float radius,
          float tipRadius, float bendDegrees, float flat, int segments, const Color& color) {
  const Vector3 d0 = math::Normalize(dir);
  // Turning about this axis by a positive angle swings the horn toward bendToward. When the two
  // directions are parallel the axis vanishes, so X and then Z is tried; a horn along X needs the
  // second.
  Vector3 side = glm::cross(d0, bendToward);
  if (glm::length(side) < 1e-4f) side = glm::cross(d0, Vector3(1, 0, 0));
  if (glm::length(side) < 1e-4f) side = glm::cross(d0, Vector3(0, 0, 1));
  side = math::Normalize(side);
  // A nearly straight horn needs just one section. Otherwise 60 degrees over five steps turns each
  // ring 12 degrees further than the last.
  const int steps = std::fabs(bendDegrees) > 1.0f ? 5 : 1;
  std::vector<LoftRing> rings;
  Vector3 p = base;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const sc::Quaternion bend = math::AngleAxis(bendDegrees * t, side);
    const Vector3 d = bend * d0;
    LoftRing r;
    r.center = p;
    r.forward = d;
    // Up lies in the plane of the bend and right along the bend axis, which is why `flat` scales
    // only the half width.
    r.up = math::Normalize(glm::cross(side, d));
    r.right = glm::cross(r.up, r.forward);
    const float rad = math::Lerp(radius, tipRadius, t);
    r.halfWidth = rad * flat;
    r.halfHeight = rad;
    r.u = t;
    rings.push_back(r);
    p += d * (length / static_cast<float>(steps));
  }
  return Loft(rings, segments, [color](const FaceSpot&) { return color; }, true, tipRadius > 0.0f);
}

Mesh Blob(const Vector3& center, const Vector3& right, const Vector3& up, const Vector3& forward,
          const Vector3& halfExtents, int segments, const FaceColorFn& color) {
  std::vector<LoftRing> rings;
  // Rings are spaced by angle from the back pole to the front one. Eight segments give four bands,
  // whose rings have 0, 0.71, 1, 0.71 and 0 of the full half extents; the ends close to points, so
  // no caps are needed. The axes are used as given and should be perpendicular unit vectors.
  const int n = std::max(3, segments / 2);
  for (int i = 0; i <= n; ++i) {
    const float phi = math::kPi * static_cast<float>(i) / static_cast<float>(n);
    LoftRing r;
    r.center = center + forward * (-std::cos(phi) * halfExtents.z);
    r.right = right;
    r.up = up;
    r.forward = forward;
    r.halfWidth = std::sin(phi) * halfExtents.x;
    r.halfHeight = std::sin(phi) * halfExtents.y;
    r.u = static_cast<float>(i) / static_cast<float>(n);
    rings.push_back(r);
  }
  return Loft(rings, segments, color, false, false);
}

Mesh Slab(const std::vector<Vector3>& outline, const Vector3& normal, float thickness, const Color& color) {
  Mesh m;
  if (outline.size() < 3) return m;
  // Half the thickness goes to each side of the outline: 0.04 puts the faces at +0.02 and -0.02.
  const Vector3 n = math::Normalize(normal) * (0.5f * thickness);
  Vector3 centre(0.0f);
  for (const Vector3& p : outline) centre += p;
  centre /= static_cast<float>(outline.size());
  for (size_t i = 1; i + 1 < outline.size(); ++i) {
    AddFacing(m, outline[0] + n, outline[i] + n, outline[i + 1] + n, n, color);
    AddFacing(m, outline[0] - n, outline[i] - n, outline[i + 1] - n, -n, color);
  }
  for (size_t i = 0; i < outline.size(); ++i) {
    // The modulo joins the last corner back to the first to close the rim. Outward is measured
    // from the mean of the corners, which lies inside a convex outline.
    const Vector3 a = outline[i], b = outline[(i + 1) % outline.size()];
    const Vector3 out = 0.5f * (a + b) - centre;
    AddFacing(m, a + n, b + n, b - n, out, color);
    AddFacing(m, a + n, b - n, a - n, out, color);
  }
  m.RecalculateBounds();
  return m;
}

}  // namespace content
