/*
 * Gathers placed copies of one mesh and keeps a running box around them in object space. Add grows
 * that box from the mesh's bounds as they stand at that moment, worldBounds carries it into world
 * space, and BakeMesh writes the copies out as ordinary geometry.
 */
#include "engine/render/instanced_mesh_renderer.h"

#include <cmath>

#include "engine/core/transform.h"

namespace sc {

MeshInstance::MeshInstance(const Vector3& at, float turnDegrees, float uniformScale)
    : position(at),
      scale(uniformScale),
      cosTurn(std::cos(math::kDeg2Rad * turnDegrees)),
      sinTurn(std::sin(math::kDeg2Rad * turnDegrees)) {}

InstancedMeshRenderer::InstancedMeshRenderer(MeshPtr m, MaterialPtr mat) : mesh(std::move(m)) {
  if (mat) sharedMaterials.push_back(std::move(mat));
}

void InstancedMeshRenderer::Add(const MeshInstance& instance) {
  // The mesh's box turned and scaled: the box around it.
  const Bounds& b = mesh ? mesh->bounds : Bounds();
  // The half-size of the turned box sums the absolute share of each side: at 90 degrees c is 0 and
  // s is 1, so extents (1, 2, 3) become (3, 2, 1) before scaling.
  const float c = std::abs(instance.cosTurn), s = std::abs(instance.sinTurn);
  const Vector3 e = instance.scale * Vector3(c * b.extents.x + s * b.extents.z, b.extents.y, s * b.extents.x + c * b.extents.z);
  const Vector3 centre = instance.Place(b.center);
  const Bounds placed = Bounds::FromMinMax(centre - e, centre + e);
  if (instances_.empty())
    bounds_ = placed;
  else
    bounds_.Encapsulate(placed);
  instances_.push_back(instance);
}

Bounds InstancedMeshRenderer::worldBounds() const {
  if (instances_.empty()) return Bounds(transform().position(), Vector3(0.0f));
  return bounds_.Transformed(transform().localToWorldMatrix());
}

void InstancedMeshRenderer::BakeMesh(Mesh& out) const {
  out = Mesh();
  if (!mesh) return;
  const Mesh& src = *mesh;
  out.name = src.name;
  for (const MeshInstance& in : instances_) {
    // Each copy's indices are shifted past the vertices already written: with a 4-vertex mesh the
    // third copy starts at 8.
    const auto base = static_cast<uint32_t>(out.vertices.size());
    for (size_t i = 0; i < src.vertices.size(); ++i) {
      out.vertices.push_back(in.Place(src.vertices[i]));
      if (i < src.normals.size()) out.normals.push_back(in.Turn(src.normals[i]));
      if (i < src.colors.size()) out.colors.push_back(src.colors[i]);
      if (i < src.uv.size()) out.uv.push_back(src.uv[i]);
    }
    for (uint32_t index : src.triangles) out.triangles.push_back(base + index);
  }
  out.RecalculateBounds();
}

}  // namespace sc
