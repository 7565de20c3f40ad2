/*
 * Builds the ground of each scene passed as the test parameter, with a style and terrain derived
 * from that scene's catalogue levels, then walks the mesh one facet at a time. Facets centred
 * within 50 of a stand have their corners pooled by position, and the corners in a pool must match
 * in normal and colour. Facets centred more than 200 away must have one normal across their
 * corners. The band between the two is deliberately open to either look.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "content/missions/landscape_builder.h"
#include "content/missions/assault_mission_scene.h"
#include "content/missions/level_catalogue.h"
#include "content/missions/sniper_mission_scene.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/headless_world.h"

namespace content {
namespace {

using sc::Vector2;
using sc::Vector3;

class LandscapeGroundTest : public sc::test::HeadlessWorldTest, public ::testing::WithParamInterface<const char*> {};

// With no stands the result stays 1e9, which would class every facet as far off.
float DistanceToNearest(Vector2 p, const std::vector<Vector2>& stands) {
  float best = 1e9f;
  for (const Vector2& s : stands) best = std::min(best, glm::length(p - s));
  return best;
}

// Close to a stand one ground facet fills much of the screen: there the facets meeting at a corner
// agree on its colour and normal, so the ground reads as one surface without hard-edged patches.
// Farther out each facet stays flat, for the low-poly look of the hills.
TEST_P(LandscapeGroundTest, IsOneSurfaceNearTheStandsAndFacetedFarOff) {
  const char* scene = GetParam();
  std::vector<LevelSpec> levels;
  for (const LevelSpec* l : LevelCatalogue::Default().InScene(scene)) levels.push_back(*l);
  ASSERT_FALSE(levels.empty());
  const LandscapeStyle style = SniperMissionSceneBuilder(scene) ? StyleOfScene(scene) : AssaultStyleOfScene(scene);
  const Terrain terrain = TerrainFor(style, levels);
  sc::GameObject* ground = BuildGround(style, terrain, nullptr);
  const sc::Mesh& mesh = *ground->GetComponent<sc::MeshRenderer>()->mesh;
  ASSERT_EQ(mesh.vertices.size(), mesh.colors.size());
  ASSERT_EQ(mesh.vertices.size(), mesh.normals.size());

  struct Corner {
    Vector3 normal;
    sc::Color colour;
  };
  // The key is the exact x and z, so corners are pooled only where neighbouring facets hold
  // identical coordinates; height plays no part.
  std::map<std::tuple<float, float>, std::vector<Corner>> near;
  int nearCorners = 0, farFacets = 0;
  for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const uint32_t a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
    const Vector3 centre = (mesh.vertices[a] + mesh.vertices[b] + mesh.vertices[c]) / 3.0f;
    const float d = DistanceToNearest({centre.x, centre.z}, terrain.stands());
    // The centre decides for the whole facet, so a corner on the 50 boundary is compared only
    // among the facets that count as near.
    if (d < 50.0f) {
      for (uint32_t v : {a, b, c}) {
        near[{mesh.vertices[v].x, mesh.vertices[v].z}].push_back({mesh.normals[v], mesh.colors[v]});
        ++nearCorners;
      }
    } else if (d > 200.0f) {
      ++farFacets;
      EXPECT_EQ(mesh.normals[a], mesh.normals[b]);
      EXPECT_EQ(mesh.normals[a], mesh.normals[c]);
      EXPECT_EQ(mesh.colors[a], mesh.colors[c]);
    }
  }
  // These floors keep the test from passing on an almost empty sample. Corners count once per
  // facet, so this one needs at least 334 near facets.
  ASSERT_GT(nearCorners, 1000);
  ASSERT_GT(farFacets, 1000);
  for (const auto& [at, corners] : near)
    for (const Corner& k : corners) {
      EXPECT_NEAR(glm::dot(k.normal, corners.front().normal), 1.0f, 1e-5f);
      EXPECT_NEAR(k.colour.r, corners.front().colour.r, 1e-5f);
      EXPECT_NEAR(k.colour.g, corners.front().colour.g, 1e-5f);
      EXPECT_NEAR(k.colour.b, corners.front().colour.b, 1e-5f);
      // The checks above don't stop the test, so the first bad corner reports all its differences
      // before this ends the run.
      ASSERT_FALSE(HasFailure()) << scene << " corner at " << std::get<0>(at) << ", " << std::get<1>(at);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, LandscapeGroundTest,
                         ::testing::Values(game::scenes::kSniperForest, game::scenes::kSniperSnow, game::scenes::kAutumnForest,
                                           game::scenes::kAssaultForest, game::scenes::kAssaultDesert));

}  // namespace
}  // namespace content
