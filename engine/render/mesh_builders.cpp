/*
 * Generates basic shapes and height fields as triangle meshes, and merges, flat-shades, colours
 * and skins existing ones. The shape code adds vertices first and then triangles through the
 * facing helpers, which choose the winding from a given outward direction, so the order of corners
 * need not encode the front. Sphere and Capsule share LatLongSurface, Cylinder and Cone share
 * TaperedCylinder, and Plane is a HeightField in one colour. Append, FlatShade, SetColor and
 * SkinAlongChain edit a mesh in place and advance its version, while Share moves a mesh into
 * shared ownership.
 */
#include "engine/render/mesh_builders.h"

#include <algorithm>
#include <cmath>

namespace sc::meshes {
namespace {

using math::kPi;

// Pushes to four arrays together, which keeps them at one entry per vertex. The returned index is
// what the triangle helpers take.
uint32_t AddVertex(Mesh& m, const Vector3& p, const Vector3& n, const Vector2& uv, const Color& c) {
  m.vertices.push_back(p);
  m.normals.push_back(n);
  m.uv.push_back(uv);
  m.colors.push_back(c);
  return static_cast<uint32_t>(m.vertices.size() - 1);
}

// Adds triangle a, b, c wound so its front faces along `facing`; degenerate ones are skipped.
void AddTriangleFacing(Mesh& m, uint32_t a, uint32_t b, uint32_t c, const Vector3& facing) {
  const Vector3 n = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
  // The dot product is the squared length of the cross product, so this drops triangles whose
  // corners coincide or lie on a line, such as those at a sphere's poles.
  if (glm::dot(n, n) < 1e-14f) return;
  // A normal pointing away from the wanted side means the winding is reversed, and swapping two
  // corners turns it round.
  if (glm::dot(n, facing) < 0) std::swap(b, c);
  m.triangles.insert(m.triangles.end(), {a, b, c});
}

// Quad a-b-c-d around its rim; facing picks the front.
void AddQuadFacing(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d, const Vector3& facing) {
  // Both halves share the diagonal a-c, so the corners must go around the rim. If a and b
  // coincide, as at a sphere's top, the first half is dropped and the second still closes the
  // surface.
  AddTriangleFacing(m, a, b, c, facing);
  AddTriangleFacing(m, a, c, d, facing);
}

void Finish(Mesh& m) { m.RecalculateBounds(); }

// A ring of latitude/longitude points; shared by spheres and capsules.
void LatLongSurface(Mesh& m, const std::vector<float>& thetas, const std::vector<float>& yOffsets,
                    float radius, int segments, const Color& color) {
  const int rows = static_cast<int>(thetas.size());
  const uint32_t base = static_cast<uint32_t>(m.vertices.size());
  for (int i = 0; i < rows; ++i) {
    // Theta is measured from +Y: 0 is the top, half of pi the equator and pi the bottom.
    const float st = std::sin(thetas[i]), ct = std::cos(thetas[i]);
    // The first column is repeated at the end with u = 1, so the texture does not run backwards
    // across the last segment. Eight segments give nine vertices per row.
    for (int j = 0; j <= segments; ++j) {
      const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
      const Vector3 n(st * std::cos(phi), ct, st * std::sin(phi));
      // The offset moves a whole row up or down without touching its normals, which is how a
      // capsule's two halves are pulled apart.
      const Vector3 p = n * radius + Vector3(0, yOffsets[i], 0);
      AddVertex(m, p, n, {static_cast<float>(j) / segments, 1.0f - static_cast<float>(i) / (rows - 1)}, color);
    }
  }
  // The stride includes the repeated column: with 8 segments, row 2, column 3 is base + 21.
  const auto at = [&](int i, int j) { return base + static_cast<uint32_t>(i * (segments + 1) + j); };
  for (int i = 0; i + 1 < rows; ++i)
    for (int j = 0; j < segments; ++j) {
      // The summed corner normals give the quad's outward side. The tiny added vector keeps
      // normalize from dividing by zero if they cancel exactly.
      const Vector3 mid = glm::normalize(m.normals[at(i, j)] + m.normals[at(i + 1, j + 1)] +
                                         m.normals[at(i + 1, j)] + m.normals[at(i, j + 1)] + Vector3(1e-6f));
      AddQuadFacing(m, at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j), mid);
    }
}

}  // namespace

Mesh Box(const Vector3& size, const Color& color) {
  Mesh m;
  m.name = "Box";
  const Vector3 h = size * 0.5f;
  const Vector3 axes[3] = {math::kRight, math::kUp, math::kForward};
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {1.0f, -1.0f}) {
      const Vector3 n = axes[axis] * sign;
      // The other two axes follow in cyclic order: for the up axis, u runs forward and v runs
      // right.
      const Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
      const Vector3 c = n * h[axis];
      const float hu = h[(axis + 1) % 3], hv = h[(axis + 2) % 3];
      // Each face has its own four vertices, because corners shared between faces could not hold
      // three different normals. A box therefore has 24 vertices.
      const uint32_t a = AddVertex(m, c - u * hu - v * hv, n, {0, 0}, color);
      const uint32_t b = AddVertex(m, c + u * hu - v * hv, n, {1, 0}, color);
      const uint32_t cc = AddVertex(m, c + u * hu + v * hv, n, {1, 1}, color);
      const uint32_t d = AddVertex(m, c - u * hu + v * hv, n, {0, 1}, color);
      AddQuadFacing(m, a, b, cc, d, n);
    }
  Finish(m);
  return m;
}

Mesh Sphere(float radius, int segments, int rings, const Color& color) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  Mesh m;
  m.name = "Sphere";
  std::vector<float> thetas, offsets;
  // One more row than rings, since both poles are rows: 4 rings give 0, 45, 90, 135 and 180
  // degrees.
  for (int i = 0; i <= rings; ++i) {
    thetas.push_back(kPi * static_cast<float>(i) / static_cast<float>(rings));
    offsets.push_back(0.0f);
  }
  LatLongSurface(m, thetas, offsets, radius, segments, color);
  Finish(m);
  return m;
}

Mesh TaperedCylinder(float bottomRadius, float topRadius, float height, int segments, const Color& color,
                     bool caps) {
  segments = std::max(segments, 3);
  Mesh m;
  m.name = "Cylinder";
  const float y0 = -height * 0.5f, y1 = height * 0.5f;
  // The side normal leans up by the radius lost per unit of height: radii 2 and 1 over a height of
  // 2 give 0.5. Equal radii give a level normal.
  const float slope = height > 0 ? (bottomRadius - topRadius) / height : 0.0f;
  for (int j = 0; j <= segments; ++j) {
    const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
    const float cx = std::cos(phi), sz = std::sin(phi);
    const Vector3 n = glm::normalize(Vector3(cx, slope, sz));
    const float u = static_cast<float>(j) / segments;
    // Bottom and top vertices alternate, so even indices are the bottom rim and odd ones the top.
    // The side quads below count on this order.
    AddVertex(m, {cx * bottomRadius, y0, sz * bottomRadius}, n, {u, 0}, color);
    AddVertex(m, {cx * topRadius, y1, sz * topRadius}, n, {u, 1}, color);
  }
  for (int j = 0; j < segments; ++j) {
    const uint32_t b0 = static_cast<uint32_t>(2 * j), t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
    const Vector3 facing = m.normals[b0] + m.normals[b1];
    AddQuadFacing(m, b0, b1, t1, t0, facing);
  }
  if (caps) {
    for (int end = 0; end < 2; ++end) {
      const float r = end ? topRadius : bottomRadius;
      // An end that shrinks to a point, such as a cone's tip, has no cap to close.
      if (r <= 0) continue;
      const float y = end ? y1 : y0;
      const Vector3 n = end ? math::kUp : -math::kUp;
      // Caps get their own vertices, since their normals point straight up or down while those of
      // the side point outward.
      const uint32_t centre = AddVertex(m, {0, y, 0}, n, {0.5f, 0.5f}, color);
      const uint32_t first = static_cast<uint32_t>(m.vertices.size());
      for (int j = 0; j <= segments; ++j) {
        const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
        AddVertex(m, {std::cos(phi) * r, y, std::sin(phi) * r}, n,
                  {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)}, color);
      }
      for (int j = 0; j < segments; ++j)
        AddTriangleFacing(m, centre, first + static_cast<uint32_t>(j), first + static_cast<uint32_t>(j + 1), n);
    }
  }
  Finish(m);
  return m;
}

Mesh Cylinder(float radius, float height, int segments, const Color& color) {
  return TaperedCylinder(radius, radius, height, segments, color, true);
}

Mesh Cone(float radius, float height, int segments, const Color& color) {
  // With a top radius of 0 each side quad's two top corners coincide, so one of its triangles is
  // dropped as degenerate and the other remains.
  Mesh m = TaperedCylinder(radius, 0.0f, height, segments, color, true);
  m.name = "Cone";
  return m;
}

Mesh Capsule(float radius, float height, int segments, int rings, const Color& color) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 1);
  // The height includes the round ends: height 4 and radius 1 give 1, so the tips reach 2 and -2.
  // A height below twice the radius leaves 0, which makes a sphere of that radius.
  const float half = std::max(0.0f, height * 0.5f - radius);
  Mesh m;
  m.name = "Capsule";
  std::vector<float> thetas, offsets;
  for (int i = 0; i <= rings; ++i) {
    thetas.push_back(0.5f * kPi * static_cast<float>(i) / static_cast<float>(rings));
    offsets.push_back(half);
  }
  // The equator is added a second time at the lower offset. The quads between the two equator rows
  // form the straight side.
  for (int i = 0; i <= rings; ++i) {
    thetas.push_back(0.5f * kPi + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(rings));
    offsets.push_back(-half);
  }
  LatLongSurface(m, thetas, offsets, radius, segments, color);
  Finish(m);
  return m;
}

Mesh Plane(float sizeX, float sizeZ, int cellsX, int cellsZ, const Color& color) {
  HeightFieldOptions o;
  o.sizeX = sizeX;
  o.sizeZ = sizeZ;
  o.cellsX = cellsX;
  o.cellsZ = cellsZ;
  o.color = [color](const Vector3&, const Vector3&) { return color; };
  Mesh m = HeightField(o);
  m.name = "Plane";
  return m;
}

Mesh HeightField(const HeightFieldOptions& o) {
  const int cx = std::max(o.cellsX, 1), cz = std::max(o.cellsZ, 1);
  const float dx = o.sizeX / static_cast<float>(cx), dz = o.sizeZ / static_cast<float>(cz);
  const float x0 = -o.sizeX * 0.5f, z0 = -o.sizeZ * 0.5f;
  auto height = [&](float x, float z) { return o.height ? o.height(x, z) : 0.0f; };
  auto colour = [&](const Vector3& p, const Vector3& n) { return o.color ? o.color(p, n) : Color::White(); };
  // Grid point (0, 0) is the corner at minus half the size, so the field is centred on the origin.
  auto point = [&](int i, int k) {
    const float x = x0 + dx * static_cast<float>(i), z = z0 + dz * static_cast<float>(k);
    return Vector3(x, height(x, z), z);
  };
  Mesh m;
  m.name = "HeightField";
  if (o.flatShaded) {
    for (int k = 0; k < cz; ++k)
      for (int i = 0; i < cx; ++i) {
        const Vector3 q[4] = {point(i, k), point(i + 1, k), point(i + 1, k + 1), point(i, k + 1)};
        const Vector2 t[4] = {{static_cast<float>(i) / cx, static_cast<float>(k) / cz},
                              {static_cast<float>(i + 1) / cx, static_cast<float>(k) / cz},
                              {static_cast<float>(i + 1) / cx, static_cast<float>(k + 1) / cz},
                              {static_cast<float>(i) / cx, static_cast<float>(k + 1) / cz}};
        const int tris[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (const auto& tri : tris) {
          // Each triangle has three vertices of its own, so its normal and colour stay constant
          // across it. A 2 by 2 grid gives 24 vertices here against 9 in the smooth branch.
          Vector3 n = glm::cross(q[tri[1]] - q[tri[0]], q[tri[2]] - q[tri[0]]);
          if (n.y < 0) n = -n;
          n = glm::normalize(n);
          // Colour is asked for once per triangle, at its centre and with its face normal.
          const Color c = colour((q[tri[0]] + q[tri[1]] + q[tri[2]]) / 3.0f, n);
          const uint32_t a = AddVertex(m, q[tri[0]], n, t[tri[0]], c);
          const uint32_t b = AddVertex(m, q[tri[1]], n, t[tri[1]], c);
          const uint32_t d = AddVertex(m, q[tri[2]], n, t[tri[2]], c);
          AddTriangleFacing(m, a, b, d, n);
        }
      }
  } else {
    for (int k = 0; k <= cz; ++k)
      for (int i = 0; i <= cx; ++i) {
        const Vector3 p = point(i, k);
        // The slope is measured half a cell to either side. On the border this samples outside the
        // field, so the height function must answer there too.
        const float hx = (height(p.x + dx * 0.5f, p.z) - height(p.x - dx * 0.5f, p.z)) / dx;
        const float hz = (height(p.x, p.z + dz * 0.5f) - height(p.x, p.z - dz * 0.5f)) / dz;
        // A surface rising 1 per unit along X has the normal (-1, 1, 0) before normalizing.
        const Vector3 n = glm::normalize(Vector3(-hx, 1.0f, -hz));
        AddVertex(m, p, n, {static_cast<float>(i) / cx, static_cast<float>(k) / cz}, colour(p, n));
      }
    const auto at = [&](int i, int k) { return static_cast<uint32_t>(k * (cx + 1) + i); };
    for (int k = 0; k < cz; ++k)
      for (int i = 0; i < cx; ++i) AddQuadFacing(m, at(i, k), at(i + 1, k), at(i + 1, k + 1), at(i, k + 1), math::kUp);
  }
  Finish(m);
  return m;
}

Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  // Scaling the rotation's columns equals rotation times scale, so a point is scaled first, then
  // turned, then moved.
  Matrix4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vector4(position, 1.0f);
  return m;
}

void Append(Mesh& dst, const Mesh& src, const Matrix4& m, int boneIndex) {
  const size_t before = dst.vertices.size();
  const auto base = static_cast<uint32_t>(before);
  // The inverse transpose keeps normals perpendicular under uneven scale: stretching X by 2 halves
  // a normal's x before it is normalized. The matrix must be invertible, so no scale may be 0.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
  // A mirroring matrix, such as a scale of (-1, 1, 1), turns the winding inside out. Swapping two
  // indices of each triangle below restores the front faces.
  const bool mirrored = glm::determinant(glm::mat3(m)) < 0;
  // Weights on either side, or a given bone, make the whole result skinned. Vertices without
  // weights then get the default, full weight on bone 0.
  const bool wantBones = boneIndex >= 0 || !src.boneWeights.empty() || !dst.boneWeights.empty();

  // Fill attributes the destination lacked so every array stays one per vertex.
  if (dst.normals.size() < before) dst.normals.resize(before, math::kUp);
  if (dst.colors.size() < before) dst.colors.resize(before, Color::White());
  if (dst.uv.size() < before) dst.uv.resize(before, Vector2(0.0f));
  if (wantBones && dst.boneWeights.size() < before) dst.boneWeights.resize(before);

  for (size_t i = 0; i < src.vertices.size(); ++i) {
    dst.vertices.push_back(Vector3(m * Vector4(src.vertices[i], 1.0f)));
    const Vector3 n = i < src.normals.size() ? src.normals[i] : math::kUp;
    dst.normals.push_back(math::Normalize(normalMatrix * n));
    dst.colors.push_back(i < src.colors.size() ? src.colors[i] : Color::White());
    dst.uv.push_back(i < src.uv.size() ? src.uv[i] : Vector2(0.0f));
    if (wantBones) {
      BoneWeight w;
      // A given bone replaces the source's own weights and takes the full weight. Its index is
      // stored in a byte, so it must not exceed 255.
      if (boneIndex >= 0)
        w.index[0] = static_cast<uint8_t>(boneIndex);
      else if (i < src.boneWeights.size())
        w = src.boneWeights[i];
      dst.boneWeights.push_back(w);
    }
  }
  for (size_t t = 0; t + 2 < src.triangles.size(); t += 3) {
    const uint32_t a = src.triangles[t] + base, b = src.triangles[t + 1] + base, c = src.triangles[t + 2] + base;
    if (mirrored)
      dst.triangles.insert(dst.triangles.end(), {a, c, b});
    else
      dst.triangles.insert(dst.triangles.end(), {a, b, c});
  }
  dst.RecalculateBounds();
  dst.MarkChanged();
}

void FlatShade(Mesh& mesh) {
  Mesh out;
  out.name = mesh.name;
  const bool bones = mesh.skinned();
  // Corners are split so that each triangle can hold its own normal: a quad of 4 vertices becomes
  // 6. Indices are used unchecked, so they must be in range, and a skinned mesh needs one weight
  // entry per vertex.
  for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const uint32_t idx[3] = {mesh.triangles[t], mesh.triangles[t + 1], mesh.triangles[t + 2]};
    const Vector3 n = math::Normalize(glm::cross(mesh.vertices[idx[1]] - mesh.vertices[idx[0]],
                                                 mesh.vertices[idx[2]] - mesh.vertices[idx[0]]));
    for (uint32_t i : idx) {
      out.vertices.push_back(mesh.vertices[i]);
      out.normals.push_back(n);
      out.colors.push_back(i < mesh.colors.size() ? mesh.colors[i] : Color::White());
      out.uv.push_back(i < mesh.uv.size() ? mesh.uv[i] : Vector2(0.0f));
      if (bones) out.boneWeights.push_back(mesh.boneWeights[i]);
      out.triangles.push_back(static_cast<uint32_t>(out.vertices.size() - 1));
    }
  }
  out.RecalculateBounds();
  // The rebuilt mesh starts counting versions from 0, which could look older than or the same as a
  // drawn copy. It is advanced past the old number: after version 5 it ends at 6.
  const uint32_t version = mesh.version();
  mesh = std::move(out);
  while (mesh.version() <= version) mesh.MarkChanged();
}

void SetColor(Mesh& mesh, const Color& color) {
  // Assigning also sizes the array, so a mesh that had no colours gets one per vertex.
  mesh.colors.assign(mesh.vertices.size(), color);
  mesh.MarkChanged();
}

void SkinAlongChain(Mesh& mesh, const std::vector<Vector3>& joints, int firstBone, float blend) {
  // Each pair of neighbouring joints is one bone, so a single joint defines none and the mesh is
  // left as it was.
  if (joints.size() < 2) return;
  const int segments = static_cast<int>(joints.size()) - 1;
  // At most half, so the blend zones at the two ends of a bone cannot overlap.
  blend = math::Clamp(blend, 0.0f, 0.5f);
  mesh.boneWeights.resize(mesh.vertices.size());
  for (size_t v = 0; v < mesh.vertices.size(); ++v) {
    const Vector3 p = mesh.vertices[v];
    int best = 0;
    float bestT = 0, bestDist = math::kInfinity;
    for (int s = 0; s < segments; ++s) {
      const Vector3 a = joints[static_cast<size_t>(s)], b = joints[static_cast<size_t>(s) + 1];
      const Vector3 ab = b - a;
      const float len2 = glm::dot(ab, ab);
      // Position of the nearest point along the bone, 0 at its start and 1 at its end. A bone of
      // zero length uses its start joint.
      const float t = len2 > 0 ? math::Clamp01(glm::dot(p - a, ab) / len2) : 0.0f;
      const float d = glm::length(p - (a + ab * t));
      // The margin settles near ties in favour of the earlier bone, so a vertex level with a joint
      // stays with the bone that ends there.
      if (d < bestDist - 1e-6f) {
        bestDist = d;
        best = s;
        bestT = t;
      }
    }
    BoneWeight w;
    int other = -1;
    float share = 0;  // weight of the neighbouring bone
    if (blend > 0 && bestT < blend && best > 0) {
      other = best - 1;
      // The neighbour's share grows from 0 at the zone's inner edge to a half at the joint, where
      // both bones then pull equally. With a blend of 0.2 and t at 0.1 it is 0.25.
      share = 0.5f * (1.0f - bestT / blend);
    } else if (blend > 0 && bestT > 1.0f - blend && best + 1 < segments) {
      other = best + 1;
      // The same ramp mirrored for the far end: with a blend of 0.2 and t at 0.9 the next bone
      // gets 0.25.
      share = 0.5f * (1.0f - (1.0f - bestT) / blend);
    }
    // Bone numbers are stored in a byte, so firstBone plus the last segment must not exceed 255.
    w.index[0] = static_cast<uint8_t>(firstBone + best);
    w.weight[0] = 1.0f - share;
    if (other >= 0 && share > 0) {
      w.index[1] = static_cast<uint8_t>(firstBone + other);
      w.weight[1] = share;
    }
    mesh.boneWeights[v] = w;
  }
  mesh.MarkChanged();
}

MeshPtr Share(Mesh mesh) {
  // Bounds are refreshed here, so a mesh edited by hand is shared with a box that fits it.
  // Trimming the arrays then frees capacity left over from building.
  mesh.RecalculateBounds();
  mesh.vertices.shrink_to_fit();
  mesh.normals.shrink_to_fit();
  mesh.colors.shrink_to_fit();
  mesh.uv.shrink_to_fit();
  mesh.triangles.shrink_to_fit();
  mesh.boneWeights.shrink_to_fit();
  mesh.subMeshes.shrink_to_fit();
  return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace sc::meshes
