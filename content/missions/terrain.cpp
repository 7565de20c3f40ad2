#include "content/missions/terrain.h"

#include <algorithm>
#include <cmath>

#include "content/missions/scatter_random.h"

namespace content {
namespace {

using noise::Octaves;
using noise::Smooth;

}  // namespace

Terrain::Terrain(const TerrainShape& shape, std::vector<sc::Vector2> stands) : shape_(shape), stands_(std::move(stands)) {
  samples_ = std::max(2, static_cast<int>(std::lround(shape_.size / shape_.cell)) + 1);
  heights_.resize(static_cast<size_t>(samples_) * samples_);
  const sc::Vector3 c = corner();
  for (int z = 0; z < samples_; ++z)
    for (int x = 0; x < samples_; ++x)
      heights_[static_cast<size_t>(z) * samples_ + x] = Shape(c.x + x * shape_.cell, c.z + z * shape_.cell);
}

float Terrain::Shape(float x, float z) const {
  const float r = std::sqrt(x * x + z * z);
  const float half = 0.5f * shape_.size;
  // Rolling ground everywhere, bigger hills beyond the play area.
  const float rolling = shape_.playRelief * Octaves(x, z, shape_.seed, {{420.0f, 1.2f}, {170.0f, 0.6f}, {75.0f, 0.25f}});
  const float outer = Smooth(std::clamp((r - shape_.playRadius) / (half - shape_.playRadius), 0.0f, 1.0f));
  const float hills = shape_.rimRelief * outer *
                      (0.55f + Octaves(x, z, shape_.seed ^ 0x5A5Au, {{260.0f, 1.3f}, {110.0f, 0.6f}}));
  const float ripple = shape_.ripple * Octaves(x, z, shape_.seed ^ 0xA5A5u, {{32.0f, 1.0f}, {14.0f, 0.5f}});
  float knolls = 0.0f;
  for (const sc::Vector2& s : stands_) {
    const sc::Vector2 d = sc::Vector2(x, z) - s;
    const float k = std::exp(-(d.x * d.x + d.y * d.y) / (2.0f * shape_.knollRadius * shape_.knollRadius));
    knolls = std::max(knolls, k);
  }
  return rolling + hills + ripple + shape_.knollHeight * knolls;
}

float Terrain::Height(float x, float z) const {
  const sc::Vector3 c = corner();
  const float last = static_cast<float>(samples_ - 1);
  const float fx = std::clamp((x - c.x) / shape_.cell, 0.0f, last);
  const float fz = std::clamp((z - c.z) / shape_.cell, 0.0f, last);
  const int ix = std::min(static_cast<int>(fx), samples_ - 2);
  const int iz = std::min(static_cast<int>(fz), samples_ - 2);
  const float u = fx - ix, v = fz - iz;
  // The collider's split: the diagonal runs from (x+1, z) to (x, z+1).
  if (u + v <= 1.0f)
    return SampleAt(ix, iz) + u * (SampleAt(ix + 1, iz) - SampleAt(ix, iz)) + v * (SampleAt(ix, iz + 1) - SampleAt(ix, iz));
  return SampleAt(ix + 1, iz + 1) + (1.0f - u) * (SampleAt(ix, iz + 1) - SampleAt(ix + 1, iz + 1)) +
         (1.0f - v) * (SampleAt(ix + 1, iz) - SampleAt(ix + 1, iz + 1));
}

sc::Vector3 Terrain::Normal(float x, float z) const {
  const float e = 0.5f * shape_.cell;
  const float hx = Height(x + e, z) - Height(x - e, z);
  const float hz = Height(x, z + e) - Height(x, z - e);
  return glm::normalize(sc::Vector3(-hx, 2.0f * e, -hz));
}

bool Terrain::LineClear(const sc::Vector3& a, const sc::Vector3& b, float clearance) const {
  const sc::Vector3 d = b - a;
  const float length = std::sqrt(d.x * d.x + d.z * d.z);
  const int steps = std::max(2, static_cast<int>(length / (0.5f * shape_.cell)));
  for (int i = 1; i < steps; ++i) {
    const sc::Vector3 p = a + d * (static_cast<float>(i) / steps);
    if (p.y < Height(p.x, p.z) + clearance) return false;
  }
  return true;
}

}  // namespace content
