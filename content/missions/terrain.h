#pragma once
// The ground of a mission scene: a square height field sampled on a regular grid, gentle where
// the hunting happens and rising to hills toward the edges, with a small knoll under every
// player stand. Desert forms (dune ridges, flat-topped mesas at the rim, dry riverbeds) are off
// unless the shape asks for them. The walks between assault stands are levelled into even ramps,
// so a rig carried along a straight line from stand to stand keeps its feet on the ground.
// Heights between samples follow the same triangles as the terrain collider, so what is placed
// on the ground sits on what shots hit.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace content {

struct TerrainShape {
  uint32_t seed = 1;
  float size = 1400.0f;  // metres along each side, centred on the origin
  float cell = 10.0f;    // metres between samples
  float playRadius = 380.0f;  // inside: gentle relief; outside: hills growing toward the edge
  float playRelief = 9.0f;    // metres of relief in the play area
  float rimRelief = 70.0f;    // extra height of the hills at the edge
  float ripple = 1.2f;        // small bumps, metres
  float knollHeight = 5.0f;   // under each stand
  float knollRadius = 35.0f;

  float duneRelief = 0.0f;     // metres: ridges standing across the wind
  float duneSpacing = 70.0f;   // metres between ridges
  float duneHeading = 30.0f;   // degrees: the way the wind blows
  float mesaHeight = 0.0f;     // the rim's hills become flat-topped mesas this high; 0: rounded hills
  float riverbedDepth = 0.0f;  // metres: dry channels wandering across the ground
  float riverbedWidth = 16.0f;
  float walkHalfWidth = 15.0f;  // a walk is levelled this far either side (wider than a cell's diagonal)
  float walkShoulder = 20.0f;   // and blends back into the ground over this
};

// A walk between two stands: levelled into a straight ramp from one end's ground to the other's.
struct TerrainWalk {
  sc::Vector2 from, to;
};

class Terrain {
 public:
  Terrain(const TerrainShape& shape, std::vector<sc::Vector2> stands, const std::vector<TerrainWalk>& walks = {});

  const TerrainShape& shape() const { return shape_; }
  int samplesPerSide() const { return samples_; }
  float cellSize() const { return shape_.cell; }
  // World position of sample (0, 0): the corner at -x, -z.
  sc::Vector3 corner() const { return {-0.5f * shape_.size, 0.0f, -0.5f * shape_.size}; }
  // Row-major heights, [z * samplesPerSide() + x].
  const std::vector<float>& heights() const { return heights_; }
  float SampleAt(int x, int z) const { return heights_[static_cast<size_t>(z) * samples_ + x]; }
  // World x, z of the player stands the knolls are raised under.
  const std::vector<sc::Vector2>& stands() const { return stands_; }

  // Ground height at a world x, z (clamped to the field).
  float Height(float x, float z) const;
  float Height(sc::Vector2 p) const { return Height(p.x, p.y); }
  sc::Vector3 OnGround(sc::Vector2 p, float lift = 0.0f) const { return {p.x, Height(p) + lift, p.y}; }
  // Upward unit normal of the ground at a world x, z.
  sc::Vector3 Normal(float x, float z) const;
  // Whether the straight line from a to b stays above the ground by `clearance` metres.
  bool LineClear(const sc::Vector3& a, const sc::Vector3& b, float clearance = 0.0f) const;

 private:
  float Shape(float x, float z) const;
  float DesertForms(float x, float z, float hills) const;
  void LevelWalks(const std::vector<TerrainWalk>& walks);

  TerrainShape shape_;
  std::vector<sc::Vector2> stands_;
  int samples_ = 2;
  std::vector<float> heights_;
};

}  // namespace content
