#pragma once
// Triangle mesh data shared by renderers. Triangles wind clockwise seen from their front
// (left-handed), so cross(b - a, c - a) points out of the front face.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bounds.h"

namespace sc {

// Up to four bone influences per vertex; weights sum to 1.
struct BoneWeight {
  uint8_t index[4] = {0, 0, 0, 0};
  float weight[4] = {1, 0, 0, 0};
};

// A range of the index list drawn with one material.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class Mesh {
 public:
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;     // empty: computed on upload
  std::vector<Color> colors;        // empty: white
  std::vector<Vector2> uv;          // empty: zero
  std::vector<uint32_t> triangles;  // three indices per triangle
  std::vector<BoneWeight> boneWeights;  // empty unless skinned
  std::vector<SubMesh> subMeshes;   // empty: one range covering every triangle
  Bounds bounds;

  size_t vertexCount() const { return vertices.size(); }
  size_t triangleCount() const { return triangles.size() / 3; }
  bool skinned() const { return !boneWeights.empty(); }

  // Smooth normals: face normals (area weighted) summed at shared vertices.
  void RecalculateNormals();
  void RecalculateBounds();
  // Call after editing the arrays so drawn copies refresh.
  void MarkChanged() { ++version_; }
  uint32_t version() const { return version_; }
  // Every attribute array is empty or one entry per vertex; every index is in range.
  bool Validate(std::string* error = nullptr) const;

 private:
  uint32_t version_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

// Every edge of the mesh's triangles once, as index pairs for line drawing. Sub-meshes keep
// their own edges: `ranges` (when given) gets one range of the pair list per sub-mesh, in order
// (one range for a mesh without sub-meshes).
std::vector<uint32_t> TriangleEdges(const Mesh& mesh, std::vector<SubMesh>* ranges = nullptr);

}  // namespace sc
