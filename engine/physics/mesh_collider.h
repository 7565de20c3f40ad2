#pragma once
// A static triangle mesh in the object's local space (three indices per triangle).
// Static world geometry: it never moves with a Rigidbody and takes no part in trigger contacts.
#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace sc {

class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  MeshCollider(std::vector<Vector3> vertices, std::vector<uint32_t> indices) {
    SetMesh(std::move(vertices), std::move(indices));
  }

  // Indices past the vertex list and a count that is not a multiple of 3 are rejected (logged).
  void SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

  Kind kind() const override { return Kind::Mesh; }

 protected:
  btCollisionShape* CreateShape(const Vector3& scale, Vector3& localOrigin) const override;

 private:
  std::vector<Vector3> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace sc
