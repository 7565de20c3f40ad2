#pragma once
// A height field: samplesX × samplesZ heights, `cellSize` metres apart along local X and Z.
// Sample (0, 0) lies at the object's origin, heights run along local +Y; heights[z * samplesX + x].
// Static world geometry: it never moves with a Rigidbody and takes no part in trigger contacts.
#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace sc {

class TerrainCollider : public Collider {
 public:
  TerrainCollider() = default;
  TerrainCollider(int samplesX, int samplesZ, std::vector<float> heights, float cellSize) {
    SetHeights(samplesX, samplesZ, std::move(heights), cellSize);
  }

  // Needs at least 2 × 2 samples and heights.size() == samplesX * samplesZ; otherwise it logs an
  // error and keeps a flat 2 × 2 field.
  void SetHeights(int samplesX, int samplesZ, std::vector<float> heights, float cellSize);
  int samplesX() const { return samplesX_; }
  int samplesZ() const { return samplesZ_; }
  float cellSize() const { return cellSize_; }
  const std::vector<float>& heights() const { return heights_; }

  // World height of the surface below (or above) a world position, on the same triangles the
  // collider uses; returns the object's own height outside the field.
  float SampleHeight(const Vector3& worldPosition) const;
  // The first crossing of the surface by the world segment from → to, at most maxFraction along
  // it: the fraction and the world normal facing the segment. Walks the cells in ray order and
  // stops at the first one hit; the physics world's ray casts use it.
  bool Raycast(const Vector3& from, const Vector3& to, float maxFraction, float& fraction,
               Vector3& normal) const;

  Kind kind() const override { return Kind::Terrain; }

 protected:
  btCollisionShape* CreateShape(const Vector3& scale, Vector3& localOrigin) const override;

 private:
  int samplesX_ = 2;
  int samplesZ_ = 2;
  float cellSize_ = 1.0f;
  std::vector<float> heights_ = std::vector<float>(4, 0.0f);
  // Per cell (samplesX - 1 per row): lowest and highest corner.
  std::vector<float> cellMin_ = std::vector<float>(1, 0.0f), cellMax_ = std::vector<float>(1, 0.0f);
  float minHeight_ = 0.0f, maxHeight_ = 0.0f;
  // World-to-local matrix for the transform stamp it was taken at.
  mutable uint64_t inverseStamp_ = ~0ull;
  mutable Matrix4 toLocal_{1.0f};
};

}  // namespace sc
