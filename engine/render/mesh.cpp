#include "engine/render/mesh.h"

#include <fmt/format.h>

namespace sc {

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3(0.0f));
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    const Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (auto& n : normals) {
    const float len = glm::length(n);
    n = len > 1e-12f ? n / len : math::kUp;
  }
  MarkChanged();
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds = Bounds();
    return;
  }
  Vector3 lo = vertices[0], hi = vertices[0];
  for (const auto& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds = Bounds::FromMinMax(lo, hi);
}

bool Mesh::Validate(std::string* error) const {
  auto fail = [&](std::string msg) {
    if (error) *error = fmt::format("mesh '{}': {}", name, msg);
    return false;
  };
  const size_t n = vertices.size();
  if (!normals.empty() && normals.size() != n) return fail("normals do not match the vertices");
  if (!colors.empty() && colors.size() != n) return fail("colours do not match the vertices");
  if (!uv.empty() && uv.size() != n) return fail("uvs do not match the vertices");
  if (!boneWeights.empty() && boneWeights.size() != n) return fail("bone weights do not match the vertices");
  if (triangles.size() % 3 != 0) return fail("index count is not a multiple of 3");
  for (uint32_t i : triangles)
    if (i >= n) return fail(fmt::format("index {} out of range", i));
  for (const auto& s : subMeshes)
    if (static_cast<size_t>(s.firstIndex) + s.indexCount > triangles.size())
      return fail("sub-mesh beyond the index list");
  return true;
}

}  // namespace sc
