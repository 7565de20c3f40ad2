#pragma once
// GPU copies of meshes, uploaded on first draw and again whenever the mesh's version changes;
// copies of meshes nobody holds any more are freed by Collect(). A wireframe draw adds the
// mesh's edge list (a second vertex array over the same vertices), made on its first use.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/gl_api.h"
#include "engine/render/mesh.h"

namespace sc::gl {

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  GLuint lineVao = 0, lineIbo = 0;  // GL_LINES over the same vertices; 0 until first needed
  std::vector<SubMesh> lineRanges;  // per sub-mesh, into the line index list
  uint32_t version = 0;
  std::weak_ptr<Mesh> source;
};

class MeshCache {
 public:
  ~MeshCache() { Release(); }
  // With `lines`, the edge list is made too when it is missing.
  const GpuMesh* Get(const MeshPtr& mesh, bool lines = false);
  void Collect();
  void Release();
  size_t size() const { return meshes_.size(); }

 private:
  void Upload(const Mesh& m, GpuMesh& g);
  void UploadLines(const Mesh& m, GpuMesh& g);
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

}  // namespace sc::gl
