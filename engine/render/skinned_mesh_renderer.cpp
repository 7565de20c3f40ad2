/*
 * Turns bones and bind poses into one matrix per bone, runs mesh vertices through those matrices
 * on the CPU, and derives world bounds. SetBones comes first, then CaptureBindPoses, which sizes
 * bindposes to the bone list. The raw bone pointers are paired by index with object references,
 * and the reference is tested before its pointer is followed.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace sc {

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
  if (static_cast<int>(bones.size()) > kMaxBones)
    Log::Warning("SkinnedMeshRenderer on '{}': {} bones, only the first {} are used", name(), bones.size(),
                 kMaxBones);
  bones_ = bones;
  // Rebuilt together with bones_ so that index i means the same bone in both. bindposes is left
  // alone, so a new list needs its own poses.
  boneObjects_.clear();
  for (Transform* t : bones_) boneObjects_.emplace_back(t ? &t->gameObject() : nullptr);
}

void SkinnedMeshRenderer::CaptureBindPoses() {
  const Matrix4& self = transform().localToWorldMatrix();
  bindposes.resize(bones_.size());
  for (size_t i = 0; i < bones_.size(); ++i)
    bindposes[i] = boneObjects_[i] ? bones_[i]->worldToLocalMatrix() * self : Matrix4(1.0f);
}

void SkinnedMeshRenderer::ComputeSkinMatrices(std::vector<Matrix4>& out) const {
  const size_t n = std::min(bones_.size(), static_cast<size_t>(kMaxBones));
  out.resize(n);
  const Matrix4& self = transform().localToWorldMatrix();
  for (size_t i = 0; i < n; ++i) {
    // bindposes is public and may be shorter than the bone list; bones beyond it use identity.
    const Matrix4 bind = i < bindposes.size() ? bindposes[i] : Matrix4(1.0f);
    out[i] = boneObjects_[i] ? bones_[i]->localToWorldMatrix() * bind : self;
  }
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
  // Cleared before sharedMesh is read, so out must be a different mesh. Without a sharedMesh it
  // stays empty.
  out = Mesh();
  if (!sharedMesh) return;
  const Mesh& m = *sharedMesh;
  std::vector<Matrix4> skin;
  ComputeSkinMatrices(skin);
  const Matrix4& self = transform().localToWorldMatrix();
  out.vertices.resize(m.vertices.size());
  out.normals.resize(m.vertices.size());
  for (size_t v = 0; v < m.vertices.size(); ++v) {
    Matrix4 blended(0.0f);
    if (v < m.boneWeights.size() && !skin.empty()) {
      const BoneWeight& w = m.boneWeights[v];
      for (int k = 0; k < 4; ++k) {
        if (w.weight[k] == 0.0f) continue;
        // An index past the skin falls back to bone 0, which exists because skin was checked for
        // being empty.
        const size_t bone = w.index[k] < skin.size() ? w.index[k] : 0;
        blended += skin[bone] * w.weight[k];
      }
    } else {
      blended = self;
    }
    // Vector3 drops w without dividing, so weights must sum to 1; a sum of 0.5 would halve the
    // world position.
    out.vertices[v] = Vector3(blended * Vector4(m.vertices[v], 1.0f));
    const Vector3 n = v < m.normals.size() ? m.normals[v] : math::kUp;
    out.normals[v] = math::Normalize(Vector3(blended * Vector4(n, 0.0f)));
  }
  out.triangles = m.triangles;
  out.colors = m.colors;
  out.uv = m.uv;
  out.RecalculateBounds();
}

Bounds SkinnedMeshRenderer::worldBounds() const {
  if (!sharedMesh) return Bounds(transform().position(), Vector3(0.0f));
  // The rest-pose box around this object, grown to take in every bone, plus a margin for
  // flesh hanging off the end bones.
  Bounds b = sharedMesh->bounds.Transformed(transform().localToWorldMatrix());
  for (size_t i = 0; i < bones_.size(); ++i)
    if (boneObjects_[i]) b.Encapsulate(bones_[i]->position());
  const Vector3 e = b.extents;
  // The margin follows the largest extent: extents of (1, 2, 0.5) pass 1 to Expand.
  b.Expand(0.5f * std::max(e.x, std::max(e.y, e.z)));
  return b;
}

}  // namespace sc
