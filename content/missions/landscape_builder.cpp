/*
 * Makes a landscape from a style and a terrain: sky and sun, a coloured ground mesh with a
 * matching collider, and scattered trees, rocks, bushes and grass. The ground is faceted, but
 * fades to smooth shading near the stands using normals and colours worked out beforehand for each
 * height sample. Planting draws from one seeded random stream and sorts copies and shot-stopping
 * shapes into square chunks; only after all planting does each chunk become an object. The clear
 * zones hold back trees, rocks and bushes, so they must be complete before vegetation is built.
 */
#include "content/missions/landscape_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "content/missions/scatter_random.h"
#include "content/missions/scenery_prototypes.h"
#include "engine/core/game_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/terrain_collider.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"

namespace content {
namespace {

using sc::Color;
using sc::GameObject;
using sc::Mesh;
using sc::Vector2;
using sc::Vector3;
namespace meshes = sc::meshes;
namespace math = sc::math;

constexpr float kChunkSize = 175.0f;

Color Scale(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a}; }

// The sun's travel direction for a style.
Vector3 SunDirection(const LandscapeStyle& style) { return math::Euler(style.sunEuler) * math::kForward; }

// The ground's colour at p with upward normal n: grass (or snow) by height, patches, mottling,
// blue shade on snow turned from the sun, rock on steep faces.
Color GroundColour(const LandscapeStyle& s, const Vector3& p, const Vector3& n, const Vector3& toSun) {
  const float patch = noise::Value(p.x / 65.0f, p.z / 65.0f, s.terrain.seed ^ 0x77u);
  // With the noise at its middle value of 0.5, heights from -12 m to 12 m run through the whole
  // blend from low to high colour. The noise shifts that band, so the change does not follow a
  // contour line.
  const float t = math::Clamp01(0.5f + p.y / 24.0f + 0.6f * (noise::Value(p.x / 140.0f, p.z / 140.0f, s.terrain.seed) - 0.5f));
  Color c = math::Lerp(s.groundLow, s.groundHigh, t);
  // A patch value of 0.70 is halfway through the range and mixes in 0.425 of the patch colour; the
  // cap of 0.85 lets some base colour through.
  c = math::Lerp(c, s.groundPatch, 0.85f * math::InverseLerp(0.63f, 0.77f, patch));
  // Mottling: darker and lighter swathes a few facets across.
  const float mottle = noise::Value(p.x / 22.0f, p.z / 22.0f, s.terrain.seed ^ 0x99u);
  c = Scale(c, 0.88f + 0.24f * mottle);
  // The limits run downward, so shade grows as the face turns away: a dot product of 0.1 gives
  // half shade.
  if (s.snow) c = math::Lerp(c, s.snowShade, math::InverseLerp(0.35f, -0.15f, glm::dot(n, toSun)));
  // Rock comes last so that it covers grass and snow alike. It starts at slopes of about 37
  // degrees and is complete at about 47.
  return math::Lerp(c, s.groundRock, math::InverseLerp(0.80f, 0.68f, n.y));
}

// A little per-facet variation keeps distant facets readable.
float FacetJitter(const Vector3& centre) {
  // The shade comes from the facet's position and not from the random stream, so it does not
  // depend on the order in which facets are built.
  return 0.91f + 0.14f * LatticeValue(static_cast<int>(centre.x * 3.0f), static_cast<int>(centre.z * 3.0f), 5u);
}

// How much of the ground at p is seen from close by: 1 within kNearGround metres of a stand,
// fading to 0 at kFarGround. There one facet fills much of the screen, so neighbouring facets
// share their corners' colour and normal instead of showing their own flat ones.
constexpr float kNearGround = 70.0f, kFarGround = 150.0f;
// Starting at the far limit makes the result 0 when there are no stands or all are farther off.
// Distances are compared squared, with one root at the end; a stand 110 m away gives 0.5.
float Nearness(Vector2 p, const std::vector<Vector2>& stands) {
  float nearest = kFarGround * kFarGround;
  for (const Vector2& s : stands) {
    const Vector2 d = p - s;
    nearest = std::min(nearest, glm::dot(d, d));
  }
  return math::InverseLerp(kFarGround, kNearGround, std::sqrt(nearest));
}

// One corner of a ground triangle.
struct GroundCorner {
  Vector3 position;
  Vector3 normal;
  Color colour;
};

// A triangle with its own three vertices, wound to face up.
void AddTriangle(Mesh& m, GroundCorner a, GroundCorner b, GroundCorner c) {
  // Swapping whole corners keeps each normal and colour with its position.
  if (glm::cross(b.position - a.position, c.position - a.position).y < 0.0f) std::swap(b, c);
  const auto base = static_cast<uint32_t>(m.vertices.size());
  for (const GroundCorner* v : {&a, &b, &c}) {
    m.vertices.push_back(v->position);
    m.normals.push_back(v->normal);
    m.colors.push_back(v->colour);
  }
  m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2});
}

// One chunk of scenery: the copies of each prototype planted on it and the colliders that stop
// shots.
struct Chunk {
  std::map<int, std::vector<sc::MeshInstance>> placed;  // by prototype
  struct Blocker {
    bool capsule;
    Vector3 centre;
    float radius, height;
  };
  std::vector<Blocker> blockers;
};

class ChunkGrid {
 public:
  // Rounding up covers the rim: a size of 1000 gives 6 chunks a side.
  explicit ChunkGrid(float size) : size_(size), perSide_(std::max(1, static_cast<int>(std::ceil(size / kChunkSize)))) {}
  Chunk& At(Vector2 p) {
    const auto cell = [&](float v) {
      // Coordinates are centred on the origin, so they are shifted by half the size first. With
      // size 1000, v = 0 becomes 500 / 175 and lands in cell 2. The clamp puts points beyond the
      // edge into the outermost chunks.
      return std::clamp(static_cast<int>((v + 0.5f * size_) / kChunkSize), 0, perSide_ - 1);
    };
    return chunks_[cell(p.y) * perSide_ + cell(p.x)];
  }
  std::map<int, Chunk>& all() { return chunks_; }

 private:
  float size_;
  int perSide_;
  std::map<int, Chunk> chunks_;
};

// Every prototype of a landscape, numbered in the order they are made.
class PrototypeSet {
 public:
  // Ids are positions in the list and stay valid because nothing is removed. A reference from
  // operator[] lasts only until the next Add, so each kind is fully added before its planting loop
  // looks one up.
  int Add(Prototype p) {
    all_.push_back(std::move(p));
    return static_cast<int>(all_.size()) - 1;
  }
  const Prototype& operator[](int id) const { return all_[static_cast<size_t>(id)]; }

 private:
  std::vector<Prototype> all_;
};

// A turned and uniformly scaled copy of the prototype.
void Place(Chunk& chunk, int prototype, const Vector3& foot, float yaw, float scale) {
  chunk.placed[prototype].emplace_back(foot, yaw, scale);
}

}  // namespace

GameObject* BuildSky(const LandscapeStyle& s, GameObject* parent) {
  // The reset has to come first: it returns settings not assigned below to their defaults, and
  // later it would wipe the ones that are.
  sc::RenderSettings::Reset();
  sc::RenderSettings::ambientLight = s.ambient;
  sc::RenderSettings::skyTopColor = s.skyTop;
  sc::RenderSettings::skyHorizonColor = s.skyHorizon;
  sc::RenderSettings::skyGroundColor = s.skyGround;
  sc::RenderSettings::fog = true;
  sc::RenderSettings::fogColor = s.fogColor;
  sc::RenderSettings::fogMode = sc::FogMode::Linear;
  sc::RenderSettings::fogStartDistance = s.fogStart;
  sc::RenderSettings::fogEndDistance = s.fogEnd;

  GameObject* sun = GameObject::Create("Sun", parent);
  sun->transform().SetRotation(math::Euler(s.sunEuler));
  auto* light = sun->AddComponent<sc::Light>();
  light->color = s.sunColor;
  light->intensity = s.sunIntensity;
  return sun;
}

GameObject* BuildGround(const LandscapeStyle& s, const Terrain& terrain, GameObject* parent) {
  const int n = terrain.samplesPerSide();
  const float cell = terrain.cellSize();
  const Vector3 corner = terrain.corner();
  const Vector3 toSun = -SunDirection(s);
  Mesh mesh;
  mesh.name = "Ground";
  // Facets share no vertices, since each needs its own normal and colour: 3 samples a side make 4
  // cells, 8 facets and 24 vertices.
  const size_t facets = static_cast<size_t>(n - 1) * (n - 1) * 2;
  mesh.vertices.reserve(facets * 3);
  mesh.normals.reserve(facets * 3);
  mesh.colors.reserve(facets * 3);
  mesh.triangles.reserve(facets * 3);
  const auto point = [&](int x, int z) {
    return Vector3(corner.x + x * cell, terrain.SampleAt(x, z), corner.z + z * cell);
  };

  // Per sample: nearness to a stand and, where near, the smooth normal and colour there.
  struct Sample {
    float near = 0.0f;
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Color colour;
  };
  std::vector<Sample> samples(static_cast<size_t>(n) * n);
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      Sample& sample = samples[static_cast<size_t>(z) * n + x];
      const Vector3 p = point(x, z);
      sample.near = Nearness({p.x, p.z}, terrain.stands());
      // Far samples keep their placeholder normal and colour, which the facet loop ignores when
      // nearness is 0.
      if (sample.near <= 0.0f) continue;
      // At the rim the missing neighbour is replaced by the sample itself, and the divisor shrinks
      // from two cells to one to match. Inside, heights of 1 and 3 on either side with 2 m cells
      // give a slope of 2 / 4 = 0.5.
      const int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, n - 1);
      const int z0 = std::max(z - 1, 0), z1 = std::min(z + 1, n - 1);
      const float dx = (terrain.SampleAt(x1, z) - terrain.SampleAt(x0, z)) / ((x1 - x0) * cell);
      const float dz = (terrain.SampleAt(x, z1) - terrain.SampleAt(x, z0)) / ((z1 - z0) * cell);
      sample.normal = glm::normalize(Vector3(-dx, 1.0f, -dz));
      sample.colour = GroundColour(s, p, sample.normal, toSun);
    }

  for (int z = 0; z + 1 < n; ++z)
    for (int x = 0; x + 1 < n; ++x) {
      // The collider's split: (x, z)-(x+1, z)-(x, z+1) and (x+1, z)-(x+1, z+1)-(x, z+1).
      using Cell = std::array<int, 2>;
      // Splitting along the other diagonal would make the visible ground differ from the surface
      // that shots and feet meet.
      for (const auto& tri : {std::array<Cell, 3>{Cell{x, z}, Cell{x + 1, z}, Cell{x, z + 1}},
                              std::array<Cell, 3>{Cell{x + 1, z}, Cell{x + 1, z + 1}, Cell{x, z + 1}}}) {
        std::array<GroundCorner, 3> corners;
        for (size_t i = 0; i < 3; ++i) corners[i].position = point(tri[i][0], tri[i][1]);
        const Vector3 &a = corners[0].position, &b = corners[1].position, &c = corners[2].position;
        Vector3 nrm = glm::normalize(glm::cross(b - a, c - a));
        // In this corner order the cross product points down, so the normal is turned up before it
        // is used for colour and blending.
        if (nrm.y < 0.0f) nrm = -nrm;
        const Vector3 centre = (a + b + c) / 3.0f;
        const Color flat = Scale(GroundColour(s, centre, nrm, toSun), FacetJitter(centre));
        for (size_t i = 0; i < 3; ++i) {
          const Sample& sample = samples[static_cast<size_t>(tri[i][1]) * n + tri[i][0]];
          // Each corner blends by its own nearness, so a facet can be smooth at one end and flat
          // at the other. At nearness 1 all facets meeting at a sample get the same normal and
          // colour, and the edges between them vanish.
          corners[i].normal = sample.near > 0.0f ? glm::normalize(math::Lerp(nrm, sample.normal, sample.near)) : nrm;
          corners[i].colour = sample.near > 0.0f ? math::Lerp(flat, sample.colour, sample.near) : flat;
        }
        AddTriangle(mesh, corners[0], corners[1], corners[2]);
      }
    }
  mesh.RecalculateBounds();

  GameObject* ground = GameObject::Create("Ground", parent);
  ground->SetLayer(kGroundLayer);
  ground->AddComponent<sc::MeshRenderer>(meshes::Share(std::move(mesh)), sc::Material::Lit());
  GameObject* collider = GameObject::Create("GroundCollider", ground);
  collider->SetLayer(kGroundLayer);
  // The mesh vertices already include the corner offset, but the height field holds only heights
  // and a cell size, so its object has to be moved there.
  collider->transform().SetPosition(corner);
  collider->AddComponent<sc::TerrainCollider>(n, n, terrain.heights(), cell);
  return ground;
}

VegetationStats BuildVegetation(const LandscapeStyle& s, const Terrain& terrain, const ClearZones& clear,
                                const std::vector<Vector2>& stands, GameObject* parent) {
  VegetationStats stats;
  ScatterRandom rng(s.terrain.seed * 7919u + 3u);
  ChunkGrid grid(terrain.shape().size);
  PrototypeSet prototypes;
  const TreeSet trees = MakeTrees(s);
  std::vector<int> treeIds;
  for (const Prototype& p : trees.prototypes) treeIds.push_back(prototypes.Add(p));
  const float reach = s.vegetationRadius;
  const auto inReach = [&](Vector2 p) { return glm::length(p) <= reach; };

  // Forest in clumps and meadows between them, with a lone tree here and there.
  if (!trees.prototypes.empty()) {
    // The spacing must be above zero or the loops below never advance. Each candidate is shifted
    // by up to 0.45 of a step on each axis: with a step of 6 m, at most 2.7 m, which breaks up the
    // rows without letting neighbours swap places.
    const float step = s.treeSpacing;
    const uint32_t seed = s.terrain.seed ^ 0x1234u;
    for (float gz = -reach; gz <= reach; gz += step)
      for (float gx = -reach; gx <= reach; gx += step) {
        const Vector2 p(gx + rng.Range(-0.45f, 0.45f) * step, gz + rng.Range(-0.45f, 0.45f) * step);
        // All random values are drawn before any test can reject the spot, so changing a clear
        // zone removes or adds trees there without reshuffling the rest of the forest.
        const float dice = rng.Value(), pick = rng.Value(), yaw = rng.Range(0.0f, 360.0f), grow = rng.Value();
        const int variant = rng.Index(8);
        if (!inReach(p)) continue;
        // The 150 m noise shapes the woods and the 45 m noise frays their edges. The y of a ground
        // point is the world's z.
        const float forest = noise::Value(p.x / 150.0f, p.y / 150.0f, seed) +
                             0.3f * (noise::Value(p.x / 45.0f, p.y / 45.0f, seed ^ 0x4321u) - 0.5f);
        float keep = forest < ForestThreshold(s.forestCover) ? 0.85f : 0.035f;
        if (glm::length(p) > 0.75f * reach) keep *= 0.6f;  // far off, lost in the fog
        // The chances multiply: forest at 0.85 in a zone thinned to 0.5 keeps about 0.425 of its
        // candidates, and less again far off. The margin of 2 m widens the zones to leave room for
        // the tree's own breadth.
        if (dice > keep * clear.KeepChance(p, 2.0f)) continue;
        // Slopes steeper than about 35 degrees stay bare.
        if (terrain.Normal(p.x, p.y).y < 0.82f) continue;
        const int kind = PickKind(trees, pick);
        // kindStart needs one entry beyond the last kind to close its range. With starts 0, 3, 5,
        // kind 1 has first 3 and count 2, so variant 5 picks 3 + 5 % 2 = 4. An empty kind is
        // skipped before the modulo could divide by zero.
        const int first = trees.kindStart[kind], count = trees.kindStart[kind + 1] - first;
        if (count <= 0) continue;
        const int id = treeIds[static_cast<size_t>(first + variant % count)];
        const Prototype& proto = prototypes[id];
        const float scale = math::Lerp(s.treeScaleMin, s.treeScaleMax, grow);
        const Vector3 foot = terrain.OnGround(p, -0.2f);
        Chunk& chunk = grid.At(p);
        Place(chunk, id, foot, yaw, scale);
        ++stats.trees;
        // Measured from the landscape's origin, not from the nearest stand; trees beyond it are
        // scenery that shots pass through.
        if (glm::length(p) <= s.colliderRadius) {
          chunk.blockers.push_back({true, foot + Vector3(0, 0.5f * proto.height * scale, 0), proto.blockRadius * scale,
                                    proto.height * scale});
        }
      }
  }

  // Boulders, with colliders near the play area.
  std::vector<int> boulders;
  // Four shapes, each a little lighter than the one before: factors 0.90, 0.96, 1.02 and 1.08.
  for (uint32_t i = 0; i < 4; ++i) boulders.push_back(prototypes.Add(Boulder(Scale(s.rockColor, 0.9f + 0.06f * i), 91u + i)));
  // The limit on tries ends the loop when clear zones leave too little room: 50 rocks get at most
  // 1000 tries, and fewer may be placed.
  for (int placed = 0, tries = 0; placed < s.rocks && tries < s.rocks * 20; ++tries) {
    const Vector2 p(rng.Range(-reach, reach), rng.Range(-reach, reach));
    const float size = rng.Range(1.0f, 3.4f), yaw = rng.Range(0.0f, 360.0f);
    const int variant = rng.Index(static_cast<int>(boulders.size()));
    // Anything below 1 is refused, so rocks keep out of thinned zones as well as cleared ones. The
    // margin grows with the rock: one of size 3 stays 4 m clear.
    if (!inReach(p) || clear.KeepChance(p, size + 1.0f) < 1.0f) continue;
    const Prototype& proto = prototypes[boulders[variant]];
    const Vector3 foot = terrain.OnGround(p, -0.25f * size);
    Chunk& chunk = grid.At(p);
    Place(chunk, boulders[variant], foot, yaw, size);
    if (glm::length(p) <= s.colliderRadius)
      chunk.blockers.push_back({false, foot + Vector3(0, 0.35f * size, 0), proto.blockRadius * size, 0.0f});
    ++placed;
    ++stats.rocks;
  }

  // Bushes: no colliders, shots pass through leaves.
  std::vector<int> bushes;
  for (const Color& c : s.bushColors) bushes.push_back(prototypes.Add(Bush(c)));
  // An empty colour list means no bushes, and there would be no variant to pick from.
  if (!bushes.empty())
    for (int placed = 0, tries = 0; placed < s.bushes && tries < s.bushes * 20; ++tries) {
      const Vector2 p(rng.Range(-reach, reach), rng.Range(-reach, reach));
      const float size = rng.Range(0.7f, 1.5f), yaw = rng.Range(0.0f, 360.0f);
      const int variant = rng.Index(static_cast<int>(bushes.size()));
      if (!inReach(p) || clear.KeepChance(p, 1.0f) < 1.0f) continue;
      Place(grid.At(p), bushes[variant], terrain.OnGround(p, -0.1f), yaw, size);
      ++placed;
      ++stats.bushes;
    }

  // Tufts of grass around the stands, where the eye rests between shots.
  std::vector<int> tufts;
  for (const Color& c : s.tuftColors) tufts.push_back(prototypes.Add(Tuft(c)));
  if (!tufts.empty())
    for (const Vector2& stand : stands)
      for (int i = 0; i < s.tuftsPerStand; ++i) {
        // Multiplying two random values crowds the tufts toward the stand: distances run from 8 to
        // 188 m but average about 53 m.
        const float a = rng.Range(0.0f, 2.0f * math::kPi), r = 8.0f + 180.0f * rng.Value() * rng.Value();
        const float size = rng.Range(0.7f, 1.4f), yaw = rng.Range(0.0f, 360.0f);
        const int variant = rng.Index(static_cast<int>(tufts.size()));
        const Vector2 p = stand + r * Vector2(std::cos(a), std::sin(a));
        // Tufts are tested against neither the reach nor the clear zones, so grass also grows on
        // the open ground around a stand.
        Place(grid.At(p), tufts[variant], terrain.OnGround(p, -0.05f), yaw, size);
        ++stats.tufts;
      }

  const sc::MaterialPtr material = sc::Material::Lit();
  for (auto& [index, chunk] : grid.all()) {
    // A blocker is only ever added along with a placed copy, so skipping a chunk without copies
    // loses no collider.
    if (chunk.placed.empty()) continue;
    GameObject* obj = GameObject::Create("Scenery_" + std::to_string(index), parent);
    for (auto& [id, placed] : chunk.placed) {
      // One renderer for each prototype in the chunk draws all its copies, so the cost follows the
      // number of different shapes more than the number of plants.
      auto* copies = obj->AddComponent<sc::InstancedMeshRenderer>(prototypes[id].mesh, material);
      for (const sc::MeshInstance& in : placed) copies->Add(in);
    }
    for (const Chunk::Blocker& b : chunk.blockers) {
      // A capsule cannot be shorter than its two round ends: radius 1 with height 1.5 is raised to
      // 2, which makes it a sphere.
      if (b.capsule)
        obj->AddComponent<sc::CapsuleCollider>(b.radius, std::max(b.height, 2.0f * b.radius), sc::CapsuleCollider::kAxisY,
                                               b.centre);
      else
        obj->AddComponent<sc::SphereCollider>(b.radius, b.centre);
      ++stats.colliders;
    }
    ++stats.chunks;
  }
  return stats;
}

}  // namespace content
