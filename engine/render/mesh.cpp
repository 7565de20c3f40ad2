/*
 * Derives data from a mesh's arrays: smooth normals, the bounding box, a consistency check and a
 * list of unique edges. RecalculateNormals marks the mesh changed, while RecalculateBounds touches
 * only the box and leaves the version alone.
 */
#include "engine/render/mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace sc {

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3(0.0f));
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    // Left unnormalized on purpose of the sum: the length is twice the triangle's area, so larger
    // faces pull the shared normal harder.
    const Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (auto& n : normals) {
    const float len = glm::length(n);
    // Vertices that no triangle uses, or whose face normals cancel out, point up instead of being
    // divided by zero.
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

std::vector<uint32_t> TriangleEdges(const Mesh& mesh, std::vector<SubMesh>* ranges) {
  std::vector<SubMesh> parts = mesh.subMeshes;
  if (parts.empty()) parts.push_back({0, static_cast<uint32_t>(mesh.triangles.size())});
  std::vector<uint32_t> lines;
  std::vector<std::pair<uint32_t, uint32_t>> edges;
  if (ranges) ranges->clear();
  for (const SubMesh& part : parts) {
    // A range reaching past the index list is cut short, so the loop below never reads beyond it.
    const size_t end = std::min(mesh.triangles.size(), static_cast<size_t>(part.firstIndex) + part.indexCount);
    edges.clear();
    for (size_t t = part.firstIndex; t + 3 <= end; t += 3) {
      const uint32_t v[3] = {mesh.triangles[t], mesh.triangles[t + 1], mesh.triangles[t + 2]};
      for (int k = 0; k < 3; ++k) {
        const uint32_t a = v[k], b = v[(k + 1) % 3];
        // Putting the lower index first makes an edge shared by two triangles compare equal.
        // Triangles 0,1,2 and 0,2,3 give six pairs, and sorting and removing duplicates leaves
        // five.
        if (a != b) edges.emplace_back(std::min(a, b), std::max(a, b));
      }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    const auto first = static_cast<uint32_t>(lines.size());
    for (const auto& [a, b] : edges) lines.insert(lines.end(), {a, b});
    // The range counts indices, not edges: five edges make a count of 10.
    if (ranges) ranges->push_back({first, static_cast<uint32_t>(lines.size()) - first});
  }
  return lines;
}

}  // namespace sc
