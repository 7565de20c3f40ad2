#include <gtest/gtest.h>

#include "engine/render/mesh_builders.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/support/headless_world.h"

namespace sc {
namespace {

// A chain of 70 bones along +Z, one unit apart, with one vertex bound to each bone (placed
// half a unit along the bone) and one vertex shared half and half by bones 68 and 69.
class SkinningTest : public test::HeadlessWorldTest {
 protected:
  static constexpr int kBones = 70;
  void SetUp() override {
    root = Make("Creature");
    root->transform().SetPosition({5, 0, 0});
    root->transform().SetRotation(math::Euler(0, 90, 0));
    auto mesh = std::make_shared<Mesh>();
    GameObject* parent = root;
    for (int i = 0; i < kBones; ++i) {
      GameObject* bone = Make("Bone" + std::to_string(i), parent);
      bone->transform().SetLocalPosition({0, 0, i == 0 ? 0.0f : 1.0f});
      bones.push_back(&bone->transform());
      parent = bone;
      mesh->vertices.push_back({0, 0, static_cast<float>(i) + 0.5f});
      BoneWeight w;
      w.index[0] = static_cast<uint8_t>(i);
      mesh->boneWeights.push_back(w);
    }
    mesh->vertices.push_back({0, 0, 69.0f});
    BoneWeight half;
    half.index[0] = 68;
    half.index[1] = 69;
    half.weight[0] = half.weight[1] = 0.5f;
    mesh->boneWeights.push_back(half);
    mesh->triangles = {0, 1, 2};
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    smr = root->AddComponent<SkinnedMeshRenderer>();
    smr->sharedMesh = mesh;
    smr->SetBones(bones);
    smr->CaptureBindPoses();
  }
  Vector3 Baked(size_t v) {
    Mesh out;
    smr->BakeMesh(out);
    return out.vertices[v];
  }

  GameObject* root = nullptr;
  std::vector<Transform*> bones;
  SkinnedMeshRenderer* smr = nullptr;
};

TEST_F(SkinningTest, RestPoseLeavesTheMeshAtTheRenderer) {
  for (size_t v : {0u, 35u, 70u})
    EXPECT_NEAR(math::Distance(Baked(v), root->transform().TransformPoint(smr->sharedMesh->vertices[v])), 0.0f, 1e-4f);
}

TEST_F(SkinningTest, BonesBeyondSixtyFourMoveTheirVerticesAndBlend) {
  bones[69]->SetLocalPosition({0, 2, 1});  // the last bone lifts by 2
  EXPECT_NEAR(Baked(69).y, 2.0f, 1e-4f);
  EXPECT_NEAR(Baked(68).y, 0.0f, 1e-4f);
  EXPECT_NEAR(Baked(70).y, 1.0f, 1e-4f);  // half on each bone

  // Turning bone 65 carries everything after it round its joint.
  bones[69]->SetLocalPosition({0, 0, 1});
  const Vector3 joint = bones[65]->position();
  bones[65]->SetLocalRotation(math::Euler(0, 90, 0));
  const Vector3 tip = Baked(69);
  EXPECT_NEAR(math::Distance(tip, joint), 4.5f, 1e-3f);
  EXPECT_TRUE(smr->worldBounds().Contains(tip));
}

TEST_F(SkinningTest, DestroyedBoneHoldsTheRendererPose) {
  world.DestroyImmediate(&bones[69]->gameObject());
  std::vector<Matrix4> skin;
  smr->ComputeSkinMatrices(skin);
  ASSERT_EQ(skin.size(), static_cast<size_t>(kBones));
  EXPECT_EQ(skin[69], root->transform().localToWorldMatrix());
  EXPECT_TRUE(std::isfinite(Baked(70).x));
}

}  // namespace
}  // namespace sc
