// Levels of detail chosen by screen height, forced levels, and the edge lists wireframe drawing
// uses.
#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/render/lod_group.h"
#include "engine/render/lod_system.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/headless_world.h"

namespace sc {
namespace {

// One object with three levels of detail in front of a main camera. Tests move the object or
// change the cameras, run a frame, and read which renderer is enabled and how many triangles that
// makes.
class LodGroupTest : public test::HeadlessWorldTest {
 protected:
  void SetUp() override {
    Screen::width = 1280;
    Screen::height = 720;
    GameObject* eye = Make("Camera");
    eye->SetTag("MainCamera");
    camera = eye->AddComponent<Camera>();  // at the origin looking along +Z, 60° high
    GameObject* root = Make("Thing");
    group = root->AddComponent<LODGroup>();
    // From finest to coarsest. The triangle counts differ, so a count also tells which level is
    // drawn.
    const Mesh meshes[] = {meshes::Sphere(0.5f, 16, 12), meshes::Sphere(0.5f, 8, 6), meshes::Box(Vector3(1.0f))};
    std::vector<LOD> lods;
    // The least share of the screen height at which each level is used. Below the last, 0.03, the
    // thing is culled and the level is -1.
    const float heights[] = {0.5f, 0.15f, 0.03f};
    for (int i = 0; i < 3; ++i) {
      renderers[i] = Make("LOD" + std::to_string(i), root)->AddComponent<MeshRenderer>(meshes::Share(meshes[i]),
                                                                                       Material::Lit());
      triangles[i] = static_cast<int>(renderers[i]->mesh->triangleCount());
      lods.push_back({heights[i], {renderers[i]}});
    }
    group->SetLODs(std::move(lods));
  }
  // Moves the 1 m thing to `distance` ahead of the camera and runs a frame.
  void PlaceAt(float distance) {
    group->transform().SetPosition({0, 0, distance});
    Step();
  }
  std::vector<bool> Enabled() const {
    return {renderers[0]->enabled(), renderers[1]->enabled(), renderers[2]->enabled()};
  }

  Camera* camera = nullptr;
  LODGroup* group = nullptr;
  MeshRenderer* renderers[3] = {};
  int triangles[3] = {};
};

// The 1 m thing is 0.866 / distance of the screen high with a 60° view.
TEST_F(LodGroupTest, LevelFollowsTheScreenHeightAndOnlyItsRenderersDraw) {
  // Read before any frame has run, so setting the levels must itself pick one and switch the other
  // renderers off.
  EXPECT_EQ(group->currentLOD(), 0) << "levels apply as soon as they are set";
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false}));
  struct Case {
    float distance;
    int level;
  };
  // The heights are 0.866, 0.289, 0.087, 0.017 and 0.577. Against 0.5, 0.15 and 0.03 that gives
  // levels 0, 1, 2, culled and 0; the last case also shows the thing coming back after being
  // culled.
  for (const Case c : {Case{1.0f, 0}, Case{3.0f, 1}, Case{10.0f, 2}, Case{50.0f, -1}, Case{1.5f, 0}}) {
    PlaceAt(c.distance);
    SCOPED_TRACE(c.distance);
    EXPECT_NEAR(group->ScreenRelativeHeight(*camera), 0.866f / c.distance, 0.01f);
    EXPECT_EQ(group->currentLOD(), c.level);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(renderers[i]->enabled(), i == c.level) << "renderer " << i;
    EXPECT_EQ(group->visibleTriangleCount(), c.level < 0 ? 0 : triangles[c.level]);
  }
  // A narrower view (a scope's zoom) makes the same thing tall again.
  PlaceAt(10.0f);
  // 1 / (2 * 10 * tan 2.5°) is about 1.15 of the screen height, up from 0.087, so the finest level
  // returns with the distance unchanged.
  camera->fieldOfView = 5.0f;
  Step();
  EXPECT_EQ(group->currentLOD(), 0);
}

TEST_F(LodGroupTest, ForcedLevelsClampApplyAtOnceAndAutomaticReturns) {
  PlaceAt(1.0f);
  // Too high a level is clamped to the last one, 2. A negative one, as with -7 below, means
  // automatic.
  group->ForceLOD(5);
  EXPECT_EQ(group->forcedLOD(), 2);
  EXPECT_EQ(group->currentLOD(), 2) << "before the next frame";
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(group->visibleTriangleCount(), triangles[2]);
  // At this distance the automatic choice would be -1.
  PlaceAt(50.0f);
  EXPECT_EQ(group->currentLOD(), 2) << "a forced level is never culled";
  group->ForceLOD(-7);
  EXPECT_EQ(group->forcedLOD(), LODGroup::kAutomatic);
  // The frame run here picks the level by height again: 0.289 gives level 1.
  PlaceAt(3.0f);
  EXPECT_EQ(group->currentLOD(), 1);
}

TEST_F(LodGroupTest, TheMostDetailedLevelAnyCameraDrawingTheLayerAsksForIsDrawn) {
  PlaceAt(10.0f);
  ASSERT_EQ(group->currentLOD(), 2);
  // A second camera close by (a bullet chase) sees the thing large.
  GameObject* chase = Make("Chase");
  // 1.5 m from the thing, this camera sees it at 0.577 of its view and asks for level 0, while the
  // main camera still asks for 2. The finer one wins.
  chase->transform().SetPosition({0, 0, 8.5f});
  auto* near = chase->AddComponent<Camera>();
  Step();
  EXPECT_EQ(group->currentLOD(), 0);
  // The new camera stops drawing layer 5 and the thing moves to that layer. The main camera still
  // draws it, so its level 2 counts alone.
  near->cullingMask = ~(1u << 5);
  group->gameObject().SetLayer(5);
  Step();
  EXPECT_EQ(group->currentLOD(), 2) << "a camera that does not draw the layer does not count";
  camera->SetEnabled(false);
  near->SetEnabled(false);
  Step();
  EXPECT_EQ(group->currentLOD(), 0) << "no camera: the full level";
}

TEST_F(LodGroupTest, DestroyedRenderersAreSkippedAndASwitchedOffGroupLeavesItsRenderersAlone) {
  // Level 1 loses its renderer but keeps its place in the list.
  Destroy(&renderers[1]->gameObject());
  PlaceAt(3.0f);
  // The height still selects level 1: there is no jump to a neighbour, so nothing is drawn and the
  // count is 0.
  EXPECT_EQ(group->currentLOD(), 1);
  EXPECT_EQ(group->visibleTriangleCount(), 0);
  EXPECT_FALSE(renderers[0]->enabled());
  group->SetEnabled(false);
  // At 1 m an active group would go to level 0. This one keeps its last level and leaves the
  // renderers as they were.
  PlaceAt(1.0f);
  EXPECT_EQ(group->currentLOD(), 1);
  EXPECT_FALSE(renderers[0]->enabled());
  // Switching the group off also takes it out of the system's list.
  EXPECT_EQ(world.Service<LodSystem>().groups().size(), 0u);
}

TEST(TriangleEdgesTest, EachEdgeOncePerSubMesh) {
  // Two quads of two triangles, each its own sub-mesh, sharing the edge 1-2.
  Mesh m;
  // The positions do not matter here: edges are found from the indices alone.
  m.vertices.resize(6);
  // The first quad is 0-1-2-3 with diagonal 0-2, the second 1-4-5-2 with diagonal 1-5.
  m.triangles = {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2};
  m.subMeshes = {{0, 6}, {6, 6}};
  std::vector<SubMesh> ranges;
  const std::vector<uint32_t> lines = TriangleEdges(m, &ranges);
  ASSERT_EQ(ranges.size(), 2u);
  // The ranges count entries in the line list, two per edge, so the second starts at 10. They are
  // filled through an optional pointer, left out in the last call.
  EXPECT_EQ(ranges[0].firstIndex, 0u);
  EXPECT_EQ(ranges[0].indexCount, 10u) << "5 edges: the diagonal once";
  EXPECT_EQ(ranges[1].firstIndex, 10u);
  EXPECT_EQ(ranges[1].indexCount, 10u) << "the shared edge belongs to both";
  EXPECT_EQ(lines.size(), 20u);
  // Each edge has its lower index first, and the edges of a range come in ascending order whatever
  // the order of the triangles.
  EXPECT_EQ(std::vector<uint32_t>(lines.begin(), lines.begin() + 10), (std::vector<uint32_t>{0, 1, 0, 2, 0, 3, 1, 2, 2, 3}));

  // Without sub-meshes all the triangles form one range, so edge 1-2 is no longer listed twice: 5
  // + 5 - 1 = 9 edges, 18 indices.
  m.subMeshes.clear();
  EXPECT_EQ(TriangleEdges(m).size(), 18u) << "one range: 9 distinct edges";
}

}  // namespace
}  // namespace sc
