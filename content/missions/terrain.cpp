/*
 * Builds a ground height field from layered noise and answers height, slope and line-of-sight
 * questions about it. The constructor first fills the whole grid from Shape, then LevelWalks
 * reworks the samples near the walks, reading ramp ends from the finished grid. After that the
 * heights stay fixed, and Normal and LineClear both go through Height, so they agree on one
 * surface.
 */
#include "content/missions/terrain.h"

#include <algorithm>
#include <cmath>

#include "content/missions/scatter_random.h"

namespace content {
namespace {

using noise::Octaves;
using noise::Smooth;

}  // namespace

Terrain::Terrain(const TerrainShape& shape, std::vector<sc::Vector2> stands, const std::vector<TerrainWalk>& walks)
    : shape_(shape), stands_(std::move(stands)) {
  // Samples sit on both edges, hence one more than the cells: 1400 m at 10 m gives 140 cells and
  // 141 samples. The minimum of 2 leaves Height one whole cell to interpolate in.
  samples_ = std::max(2, static_cast<int>(std::lround(shape_.size / shape_.cell)) + 1);
  heights_.resize(static_cast<size_t>(samples_) * samples_);
  const sc::Vector3 c = corner();
  for (int z = 0; z < samples_; ++z)
    for (int x = 0; x < samples_; ++x)
      heights_[static_cast<size_t>(z) * samples_ + x] = Shape(c.x + x * shape_.cell, c.z + z * shape_.cell);
  // Must come after the grid is filled, since the ramp ends are read from it through Height.
  LevelWalks(walks);
}

// Each ramp is a plane through both ends (level across the walk), so the collider's triangles
// along it lie exactly on it; it carries on past the ends, so the triangles around an end stand
// on it too. A sample near several walks follows the nearest, so where walks meet at a stand
// each keeps its own ramp up to it.
void Terrain::LevelWalks(const std::vector<TerrainWalk>& walks) {
  struct Ramp {
    sc::Vector2 from, along;
    float length2, h0, h1;
  };
  // All end heights are taken before a sample changes, so walks sharing a stand agree on its
  // height and the order of the walks does not alter them.
  std::vector<Ramp> ramps;
  for (const TerrainWalk& w : walks) {
    const sc::Vector2 d = w.to - w.from;
    // Drops walks of a centimetre or less, whose squared length would be a zero or tiny divisor
    // below.
    if (glm::dot(d, d) > 1e-4f) ramps.push_back({w.from, d, glm::dot(d, d), Height(w.from), Height(w.to)});
  }
  if (ramps.empty()) return;
  const float reach = shape_.walkHalfWidth + shape_.walkShoulder;
  const sc::Vector3 c = corner();
  for (int z = 0; z < samples_; ++z)
    for (int x = 0; x < samples_; ++x) {
      const sc::Vector2 p(c.x + x * shape_.cell, c.z + z * shape_.cell);
      const Ramp* nearest = nullptr;
      // Starting at reach leaves ground farther than that from every walk untouched, 35 m with the
      // default shape.
      float best = reach, bestT = 0.0f;
      for (const Ramp& r : ramps) {
        const float t = glm::dot(p - r.from, r.along) / r.length2;
        // Distance uses t clamped to the walk, while bestT stays unclamped so that the ramp's
        // slope carries on past its ends.
        const float off = glm::length(p - (r.from + std::clamp(t, 0.0f, 1.0f) * r.along));
        if (off < best) {
          best = off;
          bestT = t;
          nearest = &r;
        }
      }
      if (!nearest) continue;
      // Share of the sample's own height that is kept. With the default shape Smooth is given 0 up
      // to 15 m from the walk, 0.5 at 25 m and 1 at 35 m.
      const float keep = Smooth(std::clamp((best - shape_.walkHalfWidth) / shape_.walkShoulder, 0.0f, 1.0f));
      float& h = heights_[static_cast<size_t>(z) * samples_ + x];
      h = keep * h + (1.0f - keep) * (nearest->h0 + bestT * (nearest->h1 - nearest->h0));
    }
}

// Returns a correction that Shape adds to its rolling ground and hills, zero when every form is
// off.
float Terrain::DesertForms(float x, float z, float hills) const {
  float h = 0.0f;
  if (shape_.mesaHeight > 0.0f) {
    // Hills rise in steep faces to a flat top.
    const float top = shape_.mesaHeight;
    // Taking hills away cancels the same term in Shape, so the mesa replaces the hill. With a top
    // of 40 m the face starts where hills reach 18 m and is complete at 22.8 m.
    h += top * Smooth(std::clamp((hills - 0.45f * top) / (0.12f * top), 0.0f, 1.0f)) - hills;
  }
  if (shape_.duneRelief > 0.0f) {
    const float heading = sc::math::kDeg2Rad * shape_.duneHeading;
    const float across = (x * std::sin(heading) + z * std::cos(heading)) / shape_.duneSpacing +
                         1.5f * Octaves(x, z, shape_.seed ^ 0x1D1Du, {{240.0f, 1.0f}});
    // A triangle wave over each ridge spacing: a fraction of 0 gives 0, 0.25 gives 0.5 and 0.5
    // gives the crest, 1.
    const float crest = 1.0f - std::abs(2.0f * (across - std::floor(across)) - 1.0f);
    h += shape_.duneRelief * Smooth(crest) * (0.6f + Octaves(x, z, shape_.seed ^ 0x2E2Eu, {{180.0f, 0.8f}}));
  }
  if (shape_.riverbedDepth > 0.0f) {
    // Channels follow where a broad noise crosses zero.
    const float n = std::abs(Octaves(x, z, shape_.seed ^ 0x3C3Cu, {{320.0f, 1.0f}, {110.0f, 0.2f}}));
    // Turns the width into a noise threshold by the first octave's 320: 16 m gives 0.05, and
    // ground with n at or above that is passed to Smooth as 0.
    const float edge = shape_.riverbedWidth / 320.0f;
    h -= shape_.riverbedDepth * Smooth(1.0f - std::clamp(n / edge, 0.0f, 1.0f));
  }
  return h;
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
    // Takes the strongest knoll instead of the sum, so stands close together do not pile up a
    // higher hill. At 35 m from a stand the default knoll keeps about 0.61 of its 5 m.
    knolls = std::max(knolls, k);
  }
  return rolling + hills + DesertForms(x, z, hills) + ripple + shape_.knollHeight * knolls;
}

float Terrain::Height(float x, float z) const {
  const sc::Vector3 c = corner();
  const float last = static_cast<float>(samples_ - 1);
  const float fx = std::clamp((x - c.x) / shape_.cell, 0.0f, last);
  const float fz = std::clamp((z - c.z) / shape_.cell, 0.0f, last);
  // Keeps ix + 1 inside the grid: on the far edge of 141 samples fx is 140, so ix becomes 139 and
  // u becomes 1.
  const int ix = std::min(static_cast<int>(fx), samples_ - 2);
  const int iz = std::min(static_cast<int>(fz), samples_ - 2);
  const float u = fx - ix, v = fz - iz;
  // The collider's split: the diagonal runs from (x+1, z) to (x, z+1).
  if (u + v <= 1.0f)
    return SampleAt(ix, iz) + u * (SampleAt(ix + 1, iz) - SampleAt(ix, iz)) + v * (SampleAt(ix, iz + 1) - SampleAt(ix, iz));
  // The other triangle is measured back from its own corner, so u = v = 1 returns exactly that
  // sample.
  return SampleAt(ix + 1, iz + 1) + (1.0f - u) * (SampleAt(ix, iz + 1) - SampleAt(ix + 1, iz + 1)) +
         (1.0f - v) * (SampleAt(ix + 1, iz) - SampleAt(ix + 1, iz + 1));
}

sc::Vector3 Terrain::Normal(float x, float z) const {
  const float e = 0.5f * shape_.cell;
  // Central differences over one cell in total; level ground leaves only the upward part.
  const float hx = Height(x + e, z) - Height(x - e, z);
  const float hz = Height(x, z + e) - Height(x, z - e);
  return glm::normalize(sc::Vector3(-hx, 2.0f * e, -hz));
}

bool Terrain::LineClear(const sc::Vector3& a, const sc::Vector3& b, float clearance) const {
  const sc::Vector3 d = b - a;
  const float length = std::sqrt(d.x * d.x + d.z * d.z);
  // Steps are about half a cell long on the ground plane, 20 for 100 m by default. The loop skips
  // both ends, so a and b may lie on the ground, and at least the midpoint is tested.
  const int steps = std::max(2, static_cast<int>(length / (0.5f * shape_.cell)));
  for (int i = 1; i < steps; ++i) {
    const sc::Vector3 p = a + d * (static_cast<float>(i) / steps);
    if (p.y < Height(p.x, p.z) + clearance) return false;
  }
  return true;
}

}  // namespace content
