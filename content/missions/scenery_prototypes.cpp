/*
 * Builds the low-poly meshes that scenery is made of, and the tables for choosing among trees.
 * Each prototype function appends simple solids into one mesh, flat-shades it, shares it and
 * records its size by hand, so a change of shape needs its height and blockRadius checked too.
 * MakeTrees turns a landscape style into a flat list of tree prototypes grouped by kind, and
 * PickKind chooses a group by weight.
 */
#include "content/missions/scenery_prototypes.h"

#include <cmath>
#include <utility>

#include "content/missions/scatter_random.h"
#include "engine/render/mesh_builders.h"

namespace content {
namespace {

using sc::Color;
using sc::Mesh;
using sc::Vector3;
namespace meshes = sc::meshes;
namespace math = sc::math;

Color Scale(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a}; }

}  // namespace

Prototype Pine(const Color& crown, const Color& trunk, bool snow) {
  Prototype p;
  Mesh m;
  meshes::Append(m, meshes::Cylinder(0.28f, 3.2f, 6, trunk), Vector3(0, 1.6f, 0));
  const Color snowColour{0.93f, 0.95f, 0.98f, 1.0f};
  // The tiers overlap so no trunk shows between them: they span 2.6 to 7.6, 5.4 to 9.6 and 8.0 to
  // 11.4, and the last top is the height recorded below. Solids are centred on their position,
  // hence base plus half the height.
  const float tiers[3][3] = {{2.7f, 5.0f, 2.6f}, {2.1f, 4.2f, 5.4f}, {1.4f, 3.4f, 8.0f}};  // radius, height, base
  for (int i = 0; i < 3; ++i) {
    const auto& t = tiers[i];
    const Color shade = Scale(crown, 1.0f + 0.08f * static_cast<float>(i));
    meshes::Append(m, meshes::Cone(t[0], t[1], 7, shade), Vector3(0, t[2] + 0.5f * t[1], 0),
                   math::Euler(0, 25.0f * static_cast<float>(i), 0));
    // The cap covers the tier's upper half. Halfway up, the tier has narrowed to 0.5 of its
    // radius, so 0.62 and the lift of 0.05 keep the snow outside the green.
    if (snow)
      meshes::Append(m, meshes::Cone(0.62f * t[0], 0.5f * t[1], 7, snowColour),
                     Vector3(0, t[2] + 0.75f * t[1] + 0.05f, 0), math::Euler(0, 25.0f * static_cast<float>(i), 0));
  }
  meshes::FlatShade(m);
  p.mesh = meshes::Share(std::move(m));
  p.height = 11.4f;
  p.blockRadius = 1.3f;
  return p;
}

Prototype Broadleaf(const Color& crown, const Color& trunk) {
  Prototype p;
  Mesh m;
  meshes::Append(m, meshes::TaperedCylinder(0.42f, 0.26f, 4.6f, 6, trunk), Vector3(0, 2.3f, 0));
  // Squashed to 0.82, the crown reaches down to about 4.06, below the trunk's top at 4.6, so no
  // gap opens.
  meshes::Append(m, meshes::Sphere(3.1f, 6, 4, crown), Vector3(0, 6.6f, 0), math::kIdentity, Vector3(1.0f, 0.82f, 1.0f));
  meshes::Append(m, meshes::Sphere(2.0f, 5, 3, Scale(crown, 1.1f)), Vector3(1.6f, 7.9f, 0.6f));
  meshes::Append(m, meshes::Sphere(1.8f, 5, 3, Scale(crown, 0.9f)), Vector3(-1.4f, 7.5f, -0.9f));
  meshes::FlatShade(m);
  p.mesh = meshes::Share(std::move(m));
  p.height = 9.6f;
  p.blockRadius = 1.9f;
  return p;
}

Prototype Cactus(const Color& body) {
  Prototype p;
  Mesh m;
  meshes::Append(m, meshes::Cylinder(0.34f, 4.6f, 7, body), Vector3(0, 2.3f, 0));
  meshes::Append(m, meshes::Sphere(0.34f, 7, 3, body), Vector3(0, 4.6f, 0));
  // Two arms: out from the column, then up.
  const Color arm = Scale(body, 0.92f);
  // Lying along x, this piece runs from 0.1 to 1.0: its inner end is buried in the column of
  // radius 0.34, its outer end meets the upright at 0.95.
  meshes::Append(m, meshes::Cylinder(0.22f, 0.9f, 6, arm), Vector3(0.55f, 2.0f, 0), math::Euler(0, 0, 90.0f));
  meshes::Append(m, meshes::Cylinder(0.22f, 1.5f, 6, arm), Vector3(0.95f, 2.7f, 0));
  meshes::Append(m, meshes::Cylinder(0.2f, 0.7f, 6, arm), Vector3(-0.45f, 2.9f, 0.1f), math::Euler(0, 0, 90.0f));
  meshes::Append(m, meshes::Cylinder(0.2f, 1.1f, 6, arm), Vector3(-0.75f, 3.4f, 0.1f));
  meshes::FlatShade(m);
  p.mesh = meshes::Share(std::move(m));
  p.height = 4.9f;
  p.blockRadius = 0.5f;
  return p;
}

Prototype Birch(const Color& crown, const Color& trunk) {
  Prototype p;
  Mesh m;
  meshes::Append(m, meshes::Cylinder(0.2f, 6.5f, 6, trunk), Vector3(0, 3.25f, 0));
  // A dark band, 0.01 wider than the trunk so that it shows over the bark.
  meshes::Append(m, meshes::Cylinder(0.21f, 0.35f, 6, Color{0.15f, 0.14f, 0.12f, 1.0f}), Vector3(0, 2.4f, 0));
  meshes::Append(m, meshes::Sphere(1.9f, 6, 4, crown), Vector3(0, 7.6f, 0), math::kIdentity, Vector3(1.0f, 1.45f, 1.0f));
  meshes::FlatShade(m);
  p.mesh = meshes::Share(std::move(m));
  p.height = 10.4f;
  p.blockRadius = 1.1f;
  return p;
}

Prototype Boulder(const Color& colour, uint32_t seed) {
  Prototype p;
  Mesh m = meshes::Sphere(1.0f, 7, 5, colour);
  for (Vector3& v : m.vertices) {
    // Duplicated seam vertices share a direction, so they move together.
    const float k = LatticeValue(static_cast<int>(std::lround(v.x * 40.0f)) * 131 + static_cast<int>(std::lround(v.y * 40.0f)),
                                 static_cast<int>(std::lround(v.z * 40.0f)), seed);
    // Scales each vertex by 0.78 up to just under 1.2, so k = 0.5 gives 0.99. The key is taken
    // from the position before this move, and the same seed gives the same boulder.
    v *= 0.78f + 0.42f * k;
    v.y *= 0.72f;
  }
  meshes::FlatShade(m);
  Mesh placed;
  meshes::Append(placed, m, Vector3(0, 0.35f, 0));
  p.mesh = meshes::Share(std::move(placed));
  p.height = 1.1f;
  p.blockRadius = 0.85f;
  return p;
}

Prototype Bush(const Color& colour) {
  Prototype p;
  Mesh m;
  meshes::Append(m, meshes::Sphere(1.0f, 6, 4, colour), Vector3(0, 0.35f, 0), math::kIdentity, Vector3(1.0f, 0.62f, 1.0f));
  meshes::Append(m, meshes::Sphere(0.6f, 5, 3, Scale(colour, 1.12f)), Vector3(0.55f, 0.55f, 0.2f));
  meshes::FlatShade(m);
  p.mesh = meshes::Share(std::move(m));
  // No blockRadius is set here or in Tuft, so Prototype's default applies.
  p.height = 1.0f;
  return p;
}

Prototype Tuft(const Color& colour) {
  Prototype p;
  Mesh m;
  for (int i = 0; i < 4; ++i) {
    const float a = 90.0f * static_cast<float>(i) + 20.0f;
    const Vector3 at(0.12f * std::sin(math::kDeg2Rad * a), 0.0f, 0.12f * std::cos(math::kDeg2Rad * a));
    const float h = 0.45f + 0.08f * static_cast<float>(i % 3);
    meshes::Append(m, meshes::Cone(0.06f, h, 3, Scale(colour, 0.9f + 0.07f * static_cast<float>(i))),
                   at + Vector3(0, 0.5f * h, 0), math::Euler(12.0f, a, 0.0f));
  }
  meshes::FlatShade(m);
  p.mesh = meshes::Share(std::move(m));
  p.height = 0.6f;
  return p;
}

TreeSet MakeTrees(const LandscapeStyle& s) {
  TreeSet set;
  for (const TreeKindMix& mix : s.trees) {
    // Kind k owns the prototypes from kindStart[k] up to, not including, kindStart[k + 1]. Two
    // kinds with 3 and 2 crowns give 0, 3, 5, where the closing 5 is added after the loop.
    set.kindStart.push_back(static_cast<int>(set.prototypes.size()));
    set.weights.push_back(mix.weight);
    for (const Color& crown : mix.crowns) {
      switch (mix.kind) {
        case TreeKind::Pine: set.prototypes.push_back(Pine(crown, mix.trunk, false)); break;
        case TreeKind::SnowFir: set.prototypes.push_back(Pine(crown, mix.trunk, true)); break;
        case TreeKind::Broadleaf: set.prototypes.push_back(Broadleaf(crown, mix.trunk)); break;
        case TreeKind::Birch: set.prototypes.push_back(Birch(crown, mix.trunk)); break;
        case TreeKind::Cactus: set.prototypes.push_back(Cactus(crown)); break;
      }
    }
  }
  set.kindStart.push_back(static_cast<int>(set.prototypes.size()));
  return set;
}

// Maps a cover of 0, 0.5 and 1 to 0.19, 0.5 and 0.81; cover outside 0 to 1 is clamped first.
float ForestThreshold(float cover) {
  // The clump field is a smoothed lattice noise: its values bunch around the middle.
  return 0.5f + 0.62f * (math::Clamp01(cover) - 0.5f);
}

// Takes r in [0, 1); weights need not add up to 1. With weights 3 and 1, r = 0.8 passes the first
// share of 0.75 and picks kind 1. If rounding leaves the sum just short of r, the last kind is
// returned; an empty set gives -1.
int PickKind(const TreeSet& set, float r) {
  float total = 0.0f;
  for (float w : set.weights) total += w;
  float acc = 0.0f;
  for (size_t i = 0; i < set.weights.size(); ++i) {
    acc += set.weights[i] / total;
    if (r < acc) return static_cast<int>(i);
  }
  return static_cast<int>(set.weights.size()) - 1;
}

}  // namespace content
