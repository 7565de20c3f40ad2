/*
 * Stores a grid of heights and answers for its surface in three ways: as a Bullet shape, as a
 * height lookup and as a ray cast. SetHeights checks the samples and precomputes the height range
 * of each cell and of the whole field, which Raycast uses to clip the segment and skip cells. All
 * three split a cell into triangles along the same diagonal, so a change to the split must be made
 * in each of them.
 */
#include "engine/physics/terrain_collider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/detail/convert.h"

namespace sc {
namespace {

// A separate base class, listed first, so the samples are constructed before the Bullet base that
// takes a pointer to them. Bullet keeps that pointer and does not copy the data.
struct HeightSamples {
  std::vector<float> heights;
};

// A height field that owns its samples, so the collider may replace its own at any time.
class OwnedHeightfield : private HeightSamples, public btHeightfieldTerrainShape {
 public:
  OwnedHeightfield(int w, int l, std::vector<float> h, float minH, float maxH)
      : HeightSamples{std::move(h)},
        btHeightfieldTerrainShape(w, l, heights.data(), minH, maxH, 1, false) {}
};

}  // namespace

void TerrainCollider::SetHeights(int samplesX, int samplesZ, std::vector<float> heights,
                                 float cellSize) {
  // The product is formed in size_t so large sample counts do not overflow int. Writing the cell
  // size test as a negation also rejects NaN.
  if (samplesX < 2 || samplesZ < 2 || heights.size() != size_t(samplesX) * size_t(samplesZ) ||
      !(cellSize > 0.0f)) {
    Log::Error("TerrainCollider: {}x{} samples with {} heights and cell size {} is not a field",
               samplesX, samplesZ, heights.size(), cellSize);
    samplesX = samplesZ = 2;
    heights.assign(4, 0.0f);
    cellSize = cellSize > 0.0f ? cellSize : 1.0f;
  }
  samplesX_ = samplesX;
  samplesZ_ = samplesZ;
  heights_ = std::move(heights);
  cellSize_ = cellSize;
  const int cellsX = samplesX - 1, cellsZ = samplesZ - 1;
  // One entry per cell, so a 5 x 3 sample field has 4 x 2 cells.
  cellMin_.assign(size_t(cellsX) * cellsZ, 0.0f);
  cellMax_.assign(size_t(cellsX) * cellsZ, 0.0f);
  for (int z = 0; z < cellsZ; ++z)
    for (int x = 0; x < cellsX; ++x) {
      const float a = heights_[size_t(z) * samplesX + x],
                  b = heights_[size_t(z) * samplesX + x + 1];
      const float c = heights_[size_t(z + 1) * samplesX + x],
                  d = heights_[size_t(z + 1) * samplesX + x + 1];
      cellMin_[size_t(z) * cellsX + x] = std::min({a, b, c, d});
      cellMax_[size_t(z) * cellsX + x] = std::max({a, b, c, d});
    }
  auto [lo, hi] = std::minmax_element(heights_.begin(), heights_.end());
  minHeight_ = *lo;
  maxHeight_ = *hi;
  ShapeChanged();
}

btCollisionShape* TerrainCollider::CreateShape(const Vector3& scale, Vector3& localOrigin) const {
  auto [lo, hi] = std::minmax_element(heights_.begin(), heights_.end());
  float minH = *lo, maxH = *hi;
  // Gives a flat field some thickness: heights all at 2 become the range 1.95 to 2.05. Widening
  // both ends equally leaves the centre, and so localOrigin, unchanged.
  if (maxH - minH < 0.01f) {
    minH -= 0.05f;
    maxH += 0.05f;
  }
  // Bullet centres the field on its box.
  localOrigin = Vector3((samplesX_ - 1) * cellSize_ * 0.5f, (minH + maxH) * 0.5f,
                        (samplesZ_ - 1) * cellSize_ * 0.5f);
  auto* shape = new OwnedHeightfield(samplesX_, samplesZ_, heights_, minH, maxH);
  // The shape is built with samples one unit apart, so the cell size enters through the X and Z
  // scaling; heights are already in local units.
  shape->setLocalScaling(btVector3(cellSize_ * scale.x, scale.y, cellSize_ * scale.z));
  shape->buildAccelerator();
  return shape;
}

float TerrainCollider::SampleHeight(const Vector3& worldPosition) const {
  const Transform& t = transform();
  const Vector3 local = t.InverseTransformPoint(worldPosition);
  const float fx = local.x / cellSize_, fz = local.z / cellSize_;
  // Written as a negation so that NaN coordinates also count as outside.
  if (!(fx >= 0.0f && fz >= 0.0f && fx <= samplesX_ - 1 && fz <= samplesZ_ - 1))
    return t.position().y;
  // The far edge belongs to the last cell: with 5 samples, fx = 4 gives ix = 3 and u = 1, which
  // keeps ix + 1 inside the array.
  const int ix = std::min(static_cast<int>(fx), samplesX_ - 2);
  const int iz = std::min(static_cast<int>(fz), samplesZ_ - 2);
  const float u = fx - ix, v = fz - iz;
  auto h = [&](int x, int z) { return heights_[size_t(z) * samplesX_ + x]; };
  // The same split as the collision triangles: the diagonal runs from (x+1, z) to (x, z+1).
  float y;
  // Interpolates from the corner opposite the diagonal. With corner heights 0 at (ix, iz), 1 at ix
  // + 1 and 2 at iz + 1, u = 0.25 and v = 0.5 give 0.25 + 1 = 1.25.
  if (u + v <= 1.0f)
    y = h(ix, iz) + u * (h(ix + 1, iz) - h(ix, iz)) + v * (h(ix, iz + 1) - h(ix, iz));
  else
    y = h(ix + 1, iz + 1) + (1.0f - u) * (h(ix, iz + 1) - h(ix + 1, iz + 1)) +
        (1.0f - v) * (h(ix + 1, iz) - h(ix + 1, iz + 1));
  return t.TransformPoint(Vector3(local.x, y, local.z)).y;
}

}  // namespace sc

namespace sc {
namespace {

// Two-sided segment / triangle crossing (Möller–Trumbore); s along the segment o + s·d.
bool SegmentTriangle(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b,
                     const Vector3& c, float& s) {
  const Vector3 e1 = b - a, e2 = c - a;
  const Vector3 p = glm::cross(d, e2);
  const float det = glm::dot(e1, p);
  // The segment runs parallel to the triangle's plane, or the triangle is degenerate, and dividing
  // by det would blow up.
  if (std::fabs(det) < 1e-12f) return false;
  const float inv = 1.0f / det;
  const Vector3 t = o - a;
  const float u = glm::dot(t, p) * inv;
  // The small tolerance keeps a segment through a shared edge from slipping between two triangles.
  // s is not limited here, so the caller checks its range.
  if (u < -1e-6f || u > 1.0f + 1e-6f) return false;
  const Vector3 q = glm::cross(t, e1);
  const float v = glm::dot(d, q) * inv;
  if (v < -1e-6f || u + v > 1.0f + 1e-6f) return false;
  s = glm::dot(e2, q) * inv;
  return true;
}

}  // namespace

bool TerrainCollider::Raycast(const Vector3& from, const Vector3& to, float maxFraction,
                              float& fraction, Vector3& normal) const {
  // Into grid space: one unit per cell along x and z, raw heights along y.
  const Matrix4& toWorld = transform().localToWorldMatrix();
  // The inverse is recomputed only when the transform's stamp has changed, so repeated casts
  // against an unmoved terrain reuse it.
  if (inverseStamp_ != transform().changeStamp()) {
    toLocal_ = glm::inverse(toWorld);
    inverseStamp_ = transform().changeStamp();
  }
  const Matrix4& toLocal = toLocal_;
  const Vector3 gridScale(1.0f / cellSize_, 1.0f, 1.0f / cellSize_);
  const Vector3 o = Vector3(toLocal * Vector4(from, 1.0f)) * gridScale;
  // Not normalised on purpose: the mapping is affine, so a fraction along the grid segment is the
  // same fraction along the world segment and needs no conversion back.
  const Vector3 d = Vector3(toLocal * Vector4(to - from, 0.0f)) * gridScale;
  const int cellsX = samplesX_ - 1, cellsZ = samplesZ_ - 1;

  // Clip to the field's box.
  float s0 = 0.0f, s1 = maxFraction;
  const Vector3 lo(0.0f, minHeight_, 0.0f), hi(float(cellsX), maxHeight_, float(cellsZ));
  for (int a = 0; a < 3; ++a) {
    // Parallel to this pair of faces: either outside them for the whole length, or not limited by
    // them.
    if (std::fabs(d[a]) < 1e-20f) {
      if (o[a] < lo[a] || o[a] > hi[a]) return false;
      continue;
    }
    float ta = (lo[a] - o[a]) / d[a], tb = (hi[a] - o[a]) / d[a];
    if (ta > tb) std::swap(ta, tb);
    s0 = std::max(s0, ta);
    s1 = std::min(s1, tb);
    // Equality passes, so a flat field, whose box has no height, can still be hit.
    if (s0 > s1) return false;
  }

  // Walk the cells the segment crosses, nearest first.
  const Vector3 start = o + d * s0;
  // Clamped because the entry point may lie exactly on the far edge, or just outside through
  // rounding.
  int ix = std::clamp(static_cast<int>(std::floor(start.x)), 0, cellsX - 1);
  int iz = std::clamp(static_cast<int>(std::floor(start.z)), 0, cellsZ - 1);
  const int stepX = d.x > 0 ? 1 : -1, stepZ = d.z > 0 ? 1 : -1;
  // Deltas and next values are fractions of the segment, not distances. With d.x = 4 and o.x = 0.5
  // in cell 0, the first X border comes at 0.125 and later ones every 0.25. An axis without
  // movement gets infinity and is never stepped.
  const float deltaX = std::fabs(d.x) > 1e-20f ? std::fabs(1.0f / d.x) : math::kInfinity;
  const float deltaZ = std::fabs(d.z) > 1e-20f ? std::fabs(1.0f / d.z) : math::kInfinity;
  float nextX = std::fabs(d.x) > 1e-20f ? ((ix + (d.x > 0 ? 1 : 0)) - o.x) / d.x : math::kInfinity;
  float nextZ = std::fabs(d.z) > 1e-20f ? ((iz + (d.z > 0 ? 1 : 0)) - o.z) / d.z : math::kInfinity;
  float s = s0;
  auto h = [&](int x, int z) { return heights_[size_t(z) * samplesX_ + x]; };
  for (;;) {
    const float sEnd = std::min({nextX, nextZ, s1});
    const float y0 = o.y + d.y * s, y1 = o.y + d.y * sEnd;
    const size_t cell = size_t(iz) * cellsX + ix;
    // Tests the triangles only if the segment's height span within this cell meets the cell's own
    // range.
    if (std::min(y0, y1) <= cellMax_[cell] && std::max(y0, y1) >= cellMin_[cell]) {
      const Vector3 v00(ix, h(ix, iz), iz), v10(ix + 1, h(ix + 1, iz), iz);
      const Vector3 v01(ix, h(ix, iz + 1), iz + 1), v11(ix + 1, h(ix + 1, iz + 1), iz + 1);
      // The same split as the collision shape: the diagonal runs from (x+1, z) to (x, z+1).
      float best = math::kInfinity, t;
      int which = -1;
      if (SegmentTriangle(o, d, v00, v01, v10, t) && t >= 0.0f && t <= maxFraction) {
        best = t;
        which = 0;
      }
      // The second triangle wins only if it is crossed earlier, so best ends up as the nearer of
      // the two.
      if (SegmentTriangle(o, d, v10, v01, v11, t) && t >= 0.0f && t <= maxFraction && t < best) {
        best = t;
        which = 1;
      }
      if (which >= 0) {
        fraction = best;
        const Vector3& a = which == 0 ? v00 : v10;
        const Vector3& c = which == 0 ? v10 : v11;
        const Vector3 unscale(cellSize_, 1.0f, cellSize_);
        const glm::mat3 linear(toWorld);
        // The edges go back to local units and then to world space before the cross product, so
        // the normal stays perpendicular to the surface under uneven scale.
        const Vector3 e1 = linear * ((v01 - a) * unscale);
        const Vector3 e2 = linear * ((c - a) * unscale);
        normal = math::Normalize(glm::cross(e1, e2));
        if (glm::dot(normal, to - from) > 0.0f) normal = -normal;
        return true;
      }
    }
    // The clipped segment ends within this cell, so no later cell can be hit.
    if (sEnd >= s1) return false;
    // Crosses whichever border comes first; on an exact tie Z is stepped, and X follows on the
    // next pass with a span of zero length.
    if (nextX < nextZ) {
      ix += stepX;
      nextX += deltaX;
      if (ix < 0 || ix >= cellsX) return false;
    } else {
      iz += stepZ;
      nextZ += deltaZ;
      if (iz < 0 || iz >= cellsZ) return false;
    }
    s = sEnd;
  }
}

}  // namespace sc
