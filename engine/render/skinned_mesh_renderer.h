#pragma once
// Draws a mesh deformed by a bone hierarchy (linear-blend skinning on the GPU, up to kMaxBones).
// A vertex lands at  sum_i  weight_i × bone_i.localToWorld × bindposes_i × vertex,
// so with every bone where it was when the bind poses were taken the mesh sits at this
// object's transform unchanged.
#include <vector>

#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace sc {

class GameObject;
class Transform;

class SkinnedMeshRenderer : public Renderer {
 public:
  static constexpr int kMaxBones = 128;

  MeshPtr sharedMesh;
  // Inverse bind matrices: bone i's worldToLocal × this object's localToWorld at bind time.
  std::vector<Matrix4> bindposes;
  Transform* rootBone = nullptr;

  // The bones, in the order the mesh's bone indices use.
  void SetBones(const std::vector<Transform*>& bones);
  const std::vector<Transform*>& bones() const { return bones_; }
  // Takes the bind poses from where the bones are now.
  void CaptureBindPoses();

  // bone world × bind pose for each bone; a destroyed bone holds this object's transform.
  void ComputeSkinMatrices(std::vector<Matrix4>& out) const;
  // The skinned vertices and normals in world space, computed on the CPU (tests, picking).
  void BakeMesh(Mesh& out) const;

  const MeshPtr& drawnMesh() const override { return sharedMesh; }
  Bounds worldBounds() const override;

 private:
  std::vector<Transform*> bones_;
  std::vector<Ref<GameObject>> boneObjects_;
};

}  // namespace sc
