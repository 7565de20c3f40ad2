#pragma once
// The modelling primitive of the creatures: a tube swept along a centre line through elliptic
// rings, with one colour per face (low-poly facets) chosen by a callback.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace content {

struct LoftRing {
  sc::Vector3 center{0.0f};
  sc::Vector3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  float halfWidth = 0.1f, halfHeight = 0.1f;
  float u = 0.0f;  // 0..1 along the tube
};

// Where on a tube a face lies, for colouring.
struct FaceSpot {
  sc::Vector3 position{0.0f};  // face centre
  float u = 0.0f;              // 0..1 along the tube
  float s = 0.0f;              // metres along the tube
  float theta = 0.0f;          // around the tube: 0 on top, pi/2 right, pi underneath
  float around = 0.0f;         // metres around the tube from the top
};

using FaceColorFn = std::function<sc::Color(const FaceSpot&)>;

// Rings placed evenly along a polyline; halfSize(u) gives each ring's half width and height.
std::vector<LoftRing> RingsAlong(const std::vector<sc::Vector3>& path, int rings,
                                 const std::function<sc::Vector2(float)>& halfSize,
                                 const sc::Vector3& upHint = sc::Vector3(0, 1, 0));

// Faces point outward and wind as the renderer expects. Ends are closed with fans when asked.
sc::Mesh Loft(const std::vector<LoftRing>& rings, int segments, const FaceColorFn& color, bool capStart = true,
              bool capEnd = true);

// A horn or spike: from `base` along `dir`, bending by `bendDegrees` toward `bendToward` over
// its length; `flat` squashes the cross-section across the bend.
sc::Mesh Horn(const sc::Vector3& base, const sc::Vector3& dir, const sc::Vector3& bendToward, float length,
              float radius, float tipRadius, float bendDegrees, float flat, int segments, const sc::Color& color);

// A closed ellipsoid around `center` with half-extents along the given axes.
sc::Mesh Blob(const sc::Vector3& center, const sc::Vector3& right, const sc::Vector3& up, const sc::Vector3& forward,
              const sc::Vector3& halfExtents, int segments, const FaceColorFn& color);

// A flat slab through the given outline (a convex fan around its first point), `thickness` thick
// along `normal`; both sides face outward.
sc::Mesh Slab(const std::vector<sc::Vector3>& outline, const sc::Vector3& normal, float thickness,
              const sc::Color& color);

// Deterministic per-position value in [0, 1), for colour jitter and patterns.
float Hash01(const sc::Vector3& p, float seed = 0.0f);

}  // namespace content
