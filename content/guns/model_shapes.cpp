/*
 * Builds vertex-coloured solids and turns finished meshes into model parts. The shape functions
 * append to a mesh the caller owns, so one mesh can gather many solids before Finish takes it over
 * and shares it. AddPart then hangs the shared mesh on an object, and CentreOnParts uses the
 * bounds of such parts to shift the whole model.
 */
#include "content/guns/model_shapes.h"

#include <array>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"

namespace content::shapes {

void Box(sc::Mesh& m, const sc::Vector3& centre, const sc::Vector3& size, const sc::Color& color,
         const sc::Quaternion& rotation) {
  sc::meshes::Append(m, sc::meshes::Box(size, color), centre, rotation);
}

void Block(sc::Mesh& m, const Section& rear, const Section& front, const sc::Color& color) {
  // Corners 0-3 at the rear, 4-7 at the front, each section: bottom-left, bottom-right,
  // top-right, top-left (seen from behind).
  std::array<sc::Vector3, 8> p;
  const Section* s[2] = {&rear, &front};
  for (int k = 0; k < 2; ++k) {
    const Section& q = *s[k];
    const float x0 = q.centre.x - q.half.x, x1 = q.centre.x + q.half.x;
    const float y0 = q.centre.y - q.half.y, y1 = q.centre.y + q.half.y;
    p[k * 4 + 0] = {x0, y0, q.z};
    p[k * 4 + 1] = {x1, y0, q.z};
    p[k * 4 + 2] = {x1, y1, q.z};
    p[k * 4 + 3] = {x0, y1, q.z};
  }
  // The mean of the corners lies inside the solid and serves as the reference for which way is
  // out.
  sc::Vector3 middle(0.0f);
  for (const sc::Vector3& v : p) middle += v;
  middle /= 8.0f;

  const std::array<std::array<int, 4>, 6> faces{{
      {0, 1, 2, 3},  // rear
      {4, 5, 6, 7},  // front
      {0, 1, 5, 4},  // bottom
      {3, 2, 6, 7},  // top
      {0, 3, 7, 4},  // left
      {1, 2, 6, 5},  // right
  }};
  // Indices count from the vertices already in the mesh, so this must be taken before the corners
  // are added.
  const auto base = static_cast<uint32_t>(m.vertices.size());
  for (const sc::Vector3& v : p) {
    m.vertices.push_back(v);
    m.normals.push_back(sc::math::kUp);
    m.colors.push_back(color);
    m.uv.emplace_back(0.0f);
  }
  // Adds one triangle, fixing its winding, so the faces above may list their corners in either
  // direction. For the rear face's 0, 1, 2 the cross product points to +Z while outward is -Z, so
  // it is stored as 0, 2, 1.
  auto tri = [&](int a, int b, int c) {
    const sc::Vector3 n = sc::math::Cross(p[b] - p[a], p[c] - p[a]);
    // Skips triangles without area, as when a section of zero width or height tapers the block to
    // an edge.
    if (sc::math::Dot(n, n) < 1e-14f) return;
    const sc::Vector3 outward = (p[a] + p[b] + p[c]) / 3.0f - middle;
    // Clockwise seen from the front: the cross product points out of the solid.
    if (sc::math::Dot(n, outward) < 0.0f) std::swap(b, c);
    m.triangles.insert(m.triangles.end(), {base + static_cast<uint32_t>(a), base + static_cast<uint32_t>(b),
                                           base + static_cast<uint32_t>(c)});
  };
  for (const auto& f : faces) {
    tri(f[0], f[1], f[2]);
    tri(f[0], f[2], f[3]);
  }
}

void Tube(sc::Mesh& m, const sc::Vector3& a, const sc::Vector3& b, float ra, float rb, int segments,
          const sc::Color& color) {
  const sc::Vector3 axis = b - a;
  const float length = glm::length(axis);
  // Ends that coincide give no direction, and the division below would be by zero.
  if (length < 1e-6f) return;
  const sc::Quaternion turn = sc::math::FromToRotation(sc::math::kUp, axis / length);
  sc::meshes::Append(m, sc::meshes::TaperedCylinder(ra, rb, length, segments, color), (a + b) * 0.5f, turn);
}

void Ball(sc::Mesh& m, const sc::Vector3& centre, float radius, const sc::Color& color, int segments) {
  sc::meshes::Append(m, sc::meshes::Sphere(radius, segments, segments / 2 + 1, color), centre);
}

sc::MeshPtr Finish(sc::Mesh m, const char* name) {
  sc::meshes::FlatShade(m);
  m.name = name;
  return sc::meshes::Share(std::move(m));
}

sc::GameObject* AddPart(const std::string& name, sc::GameObject* parent, const sc::MeshPtr& mesh,
                        const sc::MaterialPtr& material, const sc::Vector3& at, int layer) {
  sc::GameObject* obj = sc::GameObject::Create(name, parent);
  obj->transform().SetLocalPosition(at);
  obj->SetLayer(layer);
  obj->AddComponent<sc::MeshRenderer>(mesh, material);
  return obj;
}

// Adds only each part's local position to its mesh bounds, so parts must be unrotated, unscaled
// direct children of root, each with a mesh. Joint bounds centred on (0, 0, 0.4) put root at (0,
// 0, -0.4).
void CentreOnParts(sc::GameObject* root, const std::vector<sc::GameObject*>& parts) {
  sc::Bounds all;
  bool first = true;
  for (sc::GameObject* part : parts) {
    const sc::MeshPtr& mesh = part->GetComponent<sc::MeshRenderer>()->mesh;
    sc::Bounds b = mesh->bounds;
    b.center += part->transform().localPosition();
    // The first part replaces the default bounds, which would otherwise count towards the result.
    if (first)
      all = b;
    else
      all.Encapsulate(b);
    first = false;
  }
  root->transform().SetLocalPosition(-all.center);
}

}  // namespace content::shapes
