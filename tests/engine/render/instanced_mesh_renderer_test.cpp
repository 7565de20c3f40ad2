/*
 * Tests a renderer that draws many placed copies of one mesh. A single instance is checked against
 * hand-worked numbers, then a renderer with three copies is baked into one mesh to show that its
 * bounds hold every vertex and follow its object.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/mesh_builders.h"

namespace sc {
namespace {

TEST(InstancedMeshRendererTest, InstancesTurnScaleAndMoveTheSharedMesh) {
  // Scale comes first, then the turn, then the move: (0, 1, 1) doubles to (0, 2, 2), turns to (2,
  // 2, 0) and moves to (12, 2, 0).
  const MeshInstance quarter({10, 0, 0}, 90.0f, 2.0f);
  // A quarter turn carries +Z to +X, as the engine's yaw does.
  const Vector3 front = quarter.Place({0, 1, 1});
  EXPECT_NEAR(front.x, 12.0f, 1e-5f);
  EXPECT_NEAR(front.y, 2.0f, 1e-5f);
  EXPECT_NEAR(front.z, 0.0f, 1e-5f);
  const Vector3 turned = math::Euler(0, 90.0f, 0) * Vector3(0.3f, 0.0f, 0.7f);
  // Turn leaves out the scale of 2 and the move by 10, as a direction needs; the result equals the
  // bare rotation.
  const Vector3 ours = quarter.Turn({0.3f, 0.0f, 0.7f});
  EXPECT_NEAR(glm::distance(turned, ours), 0.0f, 1e-5f);
}

// The renderer's box holds every baked vertex and moves with the object.
TEST(InstancedMeshRendererTest, BoundsHoldEveryCopy) {
  World world;
  world.SetHeadless(true);
  GameObject* grove = GameObject::Create("Grove");
  grove->transform().SetPosition({100, 0, 0});
  auto* r = grove->AddComponent<InstancedMeshRenderer>(meshes::Share(meshes::Box({1, 4, 0.5f})), Material::Lit());
  r->Add({0, 2, 0}, 0.0f, 1.0f);
  r->Add({20, 0, -5}, 37.0f, 3.0f);
  r->Add({-8, 1, 30}, 200.0f, 0.5f);
  Mesh baked;
  r->BakeMesh(baked);
  ASSERT_EQ(baked.vertexCount(), 3 * r->mesh->vertexCount());
  Bounds room = r->localBounds();
  // A little slack, because corner vertices lie on the box's faces and may round to just outside.
  room.Expand(1e-4f);
  for (const Vector3& v : baked.vertices) EXPECT_TRUE(room.Contains(v)) << v.x << "," << v.y << "," << v.z;
  EXPECT_NEAR(r->worldBounds().center.x, r->localBounds().center.x + 100.0f, 1e-4f);
  // The copy scaled by 3 stands at y = 0 and its box is 4 high, so it tops out at 3 * 2 = 6, above
  // the others at 4 and 2.
  EXPECT_NEAR(r->localBounds().max().y, 3.0f * 2.0f, 1e-4f) << "the large copy's top";
}

}  // namespace
}  // namespace sc
