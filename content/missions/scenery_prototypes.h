#pragma once
// The low-poly scenery a landscape is planted with: trees of four kinds and cacti, boulders, bushes and
// grass tufts. Each stands on its origin (the foot), in metres, flat shaded with vertex colours;
// one shared mesh serves every copy planted.
#include <vector>

#include "content/missions/landscape_style.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace content {

struct Prototype {
  sc::MeshPtr mesh;  // bounds computed
  float height = 1.0f;       // top above the foot at scale 1
  float blockRadius = 1.0f;  // radius of the capsule or sphere that stops shots at scale 1
};

Prototype Pine(const sc::Color& crown, const sc::Color& trunk, bool snow);
Prototype Broadleaf(const sc::Color& crown, const sc::Color& trunk);
Prototype Birch(const sc::Color& crown, const sc::Color& trunk);
// A column cactus with two arms; `body` is its green.
Prototype Cactus(const sc::Color& body);
// A lumpy boulder of radius about 1, resting on its lower third.
Prototype Boulder(const sc::Color& colour, uint32_t seed);
Prototype Bush(const sc::Color& colour);
// A tuft of grass blades (or dry stalks), half a metre high.
Prototype Tuft(const sc::Color& colour);

// The trees of a style: a prototype per crown colour, grouped by kind.
struct TreeSet {
  std::vector<Prototype> prototypes;
  std::vector<int> kindStart;  // first prototype of each kind of the style's mix, then the end
  std::vector<float> weights;
};
TreeSet MakeTrees(const LandscapeStyle& style);
// The kind for a uniform draw r in [0, 1), by the mix's weights.
int PickKind(const TreeSet& set, float r);
// The clump density under which the ground is forest, so that about `cover` of it is.
float ForestThreshold(float cover);

}  // namespace content
