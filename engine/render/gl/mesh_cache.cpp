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

uint8_t ToByte(float v) { return static_cast<uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); }

void Free(GpuMesh& g) {
  if (g.vao) glDeleteVertexArrays(1, &g.vao);
  if (g.vbo) glDeleteBuffers(1, &g.vbo);
  if (g.ibo) glDeleteBuffers(1, &g.ibo);
  g.vao = g.vbo = g.ibo = 0;
}

}  // namespace

const GpuMesh* MeshCache::Get(const MeshPtr& mesh) {
  if (!mesh || mesh->vertices.empty() || mesh->triangles.empty()) return nullptr;
  auto it = meshes_.find(mesh.get());
  if (it != meshes_.end()) {
    GpuMesh& g = it->second;
    // Same address but a different (new) mesh: the old one expired.
    if (g.source.expired() || g.source.lock() != mesh) {
      Free(g);
      g = GpuMesh();
    } else if (g.version == mesh->version() && g.vao) {
      return &g;
    }
  } else {
    it = meshes_.emplace(mesh.get(), GpuMesh()).first;
  }
  GpuMesh& g = it->second;
  g.source = mesh;
  g.version = mesh->version();
  Upload(*mesh, g);
  return &g;
}

void MeshCache::Upload(const Mesh& m, GpuMesh& g) {
  Mesh withNormals;
  const Mesh* src = &m;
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
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.triangles.size() * sizeof(uint32_t)),
               m.triangles.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
  auto attrib = [&](GLuint loc, GLint size, GLenum type, GLboolean norm, size_t offset) {
    glEnableVertexAttribArray(loc);
    glVertexAttribPointer(loc, size, type, norm, stride, reinterpret_cast<const void*>(offset));
  };
  attrib(0, 3, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, position));
  attrib(1, 3, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, normal));
  attrib(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(GpuVertex, color));
  attrib(3, 2, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, uv));
  attrib(4, 4, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, boneIndex));
  attrib(5, 4, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, boneWeight));
  glBindVertexArray(0);
  g.indexCount = static_cast<GLsizei>(m.triangles.size());
}

void MeshCache::Collect() {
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
