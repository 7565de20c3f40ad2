/*
 * Checks a triangle list and builds Bullet's triangle mesh shape from it. SetMesh stores the list,
 * or an empty one when it is malformed, and CreateShape copies it with the scale applied. Bullet's
 * vertex array only points at its data, so each shape carries its own copy.
 */
#include "engine/physics/mesh_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/log.h"

namespace sc {
namespace {

struct MeshArrays {
  MeshArrays(const std::vector<Vector3>& v, const std::vector<uint32_t>& idx, const Vector3& scale)
      : indices(idx.begin(), idx.end()),
        array(static_cast<int>(idx.size() / 3), indices.data(), 3 * sizeof(int),
              static_cast<int>(v.size()), nullptr, 3 * sizeof(btScalar)) {
    vertices.reserve(v.size() * 3);
    for (const Vector3& p : v) {
      vertices.push_back(p.x * scale.x);
      vertices.push_back(p.y * scale.y);
      vertices.push_back(p.z * scale.z);
    }
    // Set only now because the vector is still empty when array is constructed; vertices must not
    // grow afterwards, or this pointer would dangle.
    array.getIndexedMeshArray()[0].m_vertexBase =
        reinterpret_cast<const unsigned char*>(vertices.data());
  }
  std::vector<btScalar> vertices;
  // Must stay declared before array, whose constructor takes the address of this data.
  std::vector<int> indices;
  btTriangleIndexVertexArray array;
};

// A triangle mesh that owns its (scaled) arrays.
class OwnedMesh : private MeshArrays, public btBvhTriangleMeshShape {
 public:
  // MeshArrays is the first base so that its arrays are filled before Bullet's constructor builds
  // the triangle tree from them.
  OwnedMesh(const std::vector<Vector3>& v, const std::vector<uint32_t>& idx, const Vector3& scale)
      : MeshArrays(v, idx, scale), btBvhTriangleMeshShape(&array, true) {}
};

}  // namespace

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices) {
  bool ok = indices.size() % 3 == 0;
  // With 4 vertices, only indices 0 to 3 pass.
  for (uint32_t i : indices) ok = ok && i < vertices.size();
  if (!ok) {
    Log::Error("MeshCollider: {} indices over {} vertices is not a triangle list", indices.size(),
               vertices.size());
    vertices.clear();
    indices.clear();
  }
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  ShapeChanged();
}

btCollisionShape* MeshCollider::CreateShape(const Vector3& scale, Vector3& localOrigin) const {
  localOrigin = Vector3(0.0f);
  if (indices_.empty()) return new btEmptyShape();
  return new OwnedMesh(vertices_, indices_, scale);
}

}  // namespace sc
