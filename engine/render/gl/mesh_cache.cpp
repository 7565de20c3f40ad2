/*
 * Keeps one set of GL buffers per mesh, keyed by the mesh's address, and refills it when the
 * version differs. Get decides between reuse and upload; Upload interleaves the vertices and drops
 * the old edge list, so UploadLines has to run after it. Both vertex arrays of a mesh read the
 * same vertex buffer. Freeing deletes GL objects, so Collect and Release need the context that
 * made them.
 */
#include "engine/render/gl/mesh_cache.h"

#include <cstddef>
#include <vector>

namespace sc::gl {
namespace {

struct GpuVertex {
  float position[3];
  float normal[3];
  uint8_t color[4];
  float uv[2];
  float boneIndex[4];
  float boneWeight[4];
};

// Adding 0.5 rounds to the nearest byte instead of down: 0.5 gives 127.5, then 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); }

void FreeLines(GpuMesh& g) {
  if (g.lineVao) glDeleteVertexArrays(1, &g.lineVao);
  if (g.lineIbo) glDeleteBuffers(1, &g.lineIbo);
  g.lineVao = g.lineIbo = 0;
  g.lineRanges.clear();
}

void Free(GpuMesh& g) {
  FreeLines(g);
  if (g.vao) glDeleteVertexArrays(1, &g.vao);
  if (g.vbo) glDeleteBuffers(1, &g.vbo);
  if (g.ibo) glDeleteBuffers(1, &g.ibo);
  g.vao = g.vbo = g.ibo = 0;
}

// The vertex layout of GpuVertex on the bound vertex array, reading the bound array buffer.
void SetVertexLayout() {
  const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
  auto attrib = [&](GLuint loc, GLint size, GLenum type, GLboolean norm, size_t offset) {
    // Attribute pointers record the array buffer bound at this moment, so the vertex buffer must
    // be bound before this runs.
    glEnableVertexAttribArray(loc);
    glVertexAttribPointer(loc, size, type, norm, stride, reinterpret_cast<const void*>(offset));
  };
  attrib(0, 3, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, position));
  attrib(1, 3, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, normal));
  // Normalized, so the shader reads byte 255 as 1.0.
  attrib(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(GpuVertex, color));
  attrib(3, 2, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, uv));
  attrib(4, 4, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, boneIndex));
  attrib(5, 4, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, boneWeight));
}

}  // namespace

// Returns null for a mesh without vertices or triangles. The pointer outlives later Get calls,
// since an unordered_map does not move its elements when it grows, but not the entry's removal by
// Collect or Release.
const GpuMesh* MeshCache::Get(const MeshPtr& mesh, bool lines) {
  if (!mesh || mesh->vertices.empty() || mesh->triangles.empty()) return nullptr;
  auto it = meshes_.find(mesh.get());
  if (it != meshes_.end()) {
    GpuMesh& g = it->second;
    // Same address but a different (new) mesh: the old one expired.
    if (g.source.expired() || g.source.lock() != mesh) {
      // Frees the GL objects before the entry is overwritten, as their names would otherwise be
      // lost; the upload below then starts from zeros.
      Free(g);
      g = GpuMesh();
    } else if (g.version == mesh->version() && g.vao) {
      if (lines && !g.lineVao) UploadLines(*mesh, g);
      return &g;
    }
  } else {
    it = meshes_.emplace(mesh.get(), GpuMesh()).first;
  }
  GpuMesh& g = it->second;
  g.source = mesh;
  g.version = mesh->version();
  Upload(*mesh, g);
  if (lines) UploadLines(*mesh, g);
  return &g;
}

void MeshCache::Upload(const Mesh& m, GpuMesh& g) {
  Mesh withNormals;
  const Mesh* src = &m;
  // Normals are computed on a copy, which leaves the caller's mesh and its version alone. The
  // indices still come from m, so both must number the vertices alike.
  if (m.normals.size() != m.vertices.size()) {
    withNormals = m;
    withNormals.RecalculateNormals();
    src = &withNormals;
  }
  std::vector<GpuVertex> verts(src->vertices.size());
  for (size_t i = 0; i < verts.size(); ++i) {
    GpuVertex& v = verts[i];
    const Vector3& p = src->vertices[i];
    const Vector3& n = src->normals[i];
    v.position[0] = p.x, v.position[1] = p.y, v.position[2] = p.z;
    v.normal[0] = n.x, v.normal[1] = n.y, v.normal[2] = n.z;
    // Optional arrays may be shorter than the vertex list: the rest gets white, a zero uv and
    // default bone weights.
    const Color c = i < src->colors.size() ? src->colors[i] : Color::White();
    v.color[0] = ToByte(c.r), v.color[1] = ToByte(c.g), v.color[2] = ToByte(c.b), v.color[3] = ToByte(c.a);
    const Vector2 t = i < src->uv.size() ? src->uv[i] : Vector2(0.0f);
    v.uv[0] = t.x, v.uv[1] = t.y;
    const BoneWeight w = i < src->boneWeights.size() ? src->boneWeights[i] : BoneWeight();
    for (int k = 0; k < 4; ++k) {
      v.boneIndex[k] = static_cast<float>(w.index[k]);
      v.boneWeight[k] = w.weight[k];
    }
  }
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
  }
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(GpuVertex)), verts.data(),
               GL_STATIC_DRAW);
  // The index buffer binding belongs to the bound vertex array, so it is made while g.vao is bound
  // and stays with it after the unbind.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.triangles.size() * sizeof(uint32_t)),
               m.triangles.data(), GL_STATIC_DRAW);
  SetVertexLayout();
  glBindVertexArray(0);
  g.indexCount = static_cast<GLsizei>(m.triangles.size());
  FreeLines(g);  // the edges of the old triangles
}

void MeshCache::UploadLines(const Mesh& m, GpuMesh& g) {
  const std::vector<uint32_t> lines = TriangleEdges(m, &g.lineRanges);
  glGenVertexArrays(1, &g.lineVao);
  glGenBuffers(1, &g.lineIbo);
  glBindVertexArray(g.lineVao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.lineIbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(lines.size() * sizeof(uint32_t)), lines.data(),
               GL_STATIC_DRAW);
  SetVertexLayout();
  glBindVertexArray(0);
}

void MeshCache::Collect() {
  // Erasing invalidates only the erased iterator, so the loop continues from the one that erase
  // returns.
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.source.expired()) {
      Free(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

void MeshCache::Release() {
  for (auto& [key, g] : meshes_) Free(g);
  meshes_.clear();
}

}  // namespace sc::gl
