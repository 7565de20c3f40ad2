#pragma once
// GPU copies of meshes, uploaded on first draw and again whenever the mesh's version changes;
// copies of meshes nobody holds any more are freed by Collect().
#include <memory>
#include <unordered_map>

#include "engine/render/gl/gl_api.h"
#include "engine/render/mesh.h"

namespace sc::gl {

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  uint32_t version = 0;
  std::weak_ptr<Mesh> source;
};

class MeshCache {
 public:
  ~MeshCache() { Release(); }
  const GpuMesh* Get(const MeshPtr& mesh);
  void Collect();
  void Release();
  size_t size() const { return meshes_.size(); }

 private:
  void Upload(const Mesh& m, GpuMesh& g);
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

}  // namespace sc::gl
