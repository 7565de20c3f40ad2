#pragma once
// One mesh drawn at many places of its object: each instance is a position, a turn about the
// object's Y axis and a uniform scale, so a thousand trees of one kind hold one mesh and a small
// record each. Instanced renderers drawing the same mesh with the same material from objects at
// the same transform are drawn together, in one call per camera.
#include <vector>

#include "engine/render/renderer.h"

namespace sc {

struct MeshInstance {
  Vector3 position{0.0f};
  float scale = 1.0f;
  float cosTurn = 1.0f, sinTurn = 0.0f;  // of the turn about Y (degrees: positive turns +Z toward +X)

  MeshInstance() = default;
  MeshInstance(const Vector3& at, float turnDegrees, float uniformScale);
  // Where this instance puts a point (or, with `direction`, a normal) of the mesh.
  Vector3 Turn(const Vector3& v) const { return {cosTurn * v.x + sinTurn * v.z, v.y, -sinTurn * v.x + cosTurn * v.z}; }
  Vector3 Place(const Vector3& v) const { return position + scale * Turn(v); }
};

class InstancedMeshRenderer : public Renderer {
 public:
  InstancedMeshRenderer() = default;
  // The mesh's bounds must be up to date: instances take their bounds from it.
  explicit InstancedMeshRenderer(MeshPtr m, MaterialPtr mat = nullptr);

  MeshPtr mesh;

  void Add(const MeshInstance& instance);
  void Add(const Vector3& at, float turnDegrees, float scale) { Add(MeshInstance(at, turnDegrees, scale)); }
  const std::vector<MeshInstance>& instances() const { return instances_; }
  // Around every instance, in the object's space.
  const Bounds& localBounds() const { return bounds_; }

  const MeshPtr& drawnMesh() const override { return mesh; }
  Bounds worldBounds() const override;
  // Every instance baked into one mesh in the object's space (tests, picking).
  void BakeMesh(Mesh& out) const;

 private:
  std::vector<MeshInstance> instances_;
  Bounds bounds_;
};

}  // namespace sc
