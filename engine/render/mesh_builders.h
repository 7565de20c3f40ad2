#pragma once
// Procedural meshes: the primitives content models creatures, trees, rocks and terrain from.
// Every builder centres its shape on the origin (Y up) and fills normals, colours, uvs and bounds.
#include <functional>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace sc::meshes {

Mesh Box(const Vector3& size, const Color& color = Color::White());
Mesh Sphere(float radius, int segments = 16, int rings = 12, const Color& color = Color::White());
// Along Y from -height/2 to +height/2; radii may differ (a frustum), caps close the ends.
Mesh Cylinder(float radius, float height, int segments = 16, const Color& color = Color::White());
Mesh TaperedCylinder(float bottomRadius, float topRadius, float height, int segments = 16,
                     const Color& color = Color::White(), bool caps = true);
Mesh Cone(float radius, float height, int segments = 16, const Color& color = Color::White());
// Total height includes both hemispheres (at least 2 × radius).
Mesh Capsule(float radius, float height, int segments = 16, int rings = 8, const Color& color = Color::White());
// A flat grid in the XZ plane facing +Y.
Mesh Plane(float sizeX, float sizeZ, int cellsX = 1, int cellsZ = 1, const Color& color = Color::White());

struct HeightFieldOptions {
  float sizeX = 100.0f, sizeZ = 100.0f;
  int cellsX = 50, cellsZ = 50;
  std::function<float(float x, float z)> height;                              // empty: flat
  std::function<Color(const Vector3& position, const Vector3& normal)> color;  // empty: white
  bool flatShaded = false;  // one normal and colour per triangle (low-poly facets)
};
// Terrain: a grid in XZ centred on the origin, lifted by the height function.
Mesh HeightField(const HeightFieldOptions& options);

Matrix4 TRS(const Vector3& position, const Quaternion& rotation = math::kIdentity,
            const Vector3& scale = Vector3(1.0f));
// Appends src transformed by m (normals follow; mirrored transforms keep the winding).
// boneIndex >= 0 binds every appended vertex fully to that bone.
void Append(Mesh& dst, const Mesh& src, const Matrix4& m = Matrix4(1.0f), int boneIndex = -1);
inline void Append(Mesh& dst, const Mesh& src, const Vector3& position,
                   const Quaternion& rotation = math::kIdentity, const Vector3& scale = Vector3(1.0f),
                   int boneIndex = -1) {
  Append(dst, src, TRS(position, rotation, scale), boneIndex);
}

// Gives every triangle its own vertices with the face normal.
void FlatShade(Mesh& mesh);
void SetColor(Mesh& mesh, const Color& color);
// Skins a mesh to a chain of bones: bone firstBone + i spans joints[i]..joints[i + 1] (mesh
// space). Each vertex follows the segment nearest to it, blending into the neighbouring bone
// over `blend` (a fraction of the segment) around each joint.
void SkinAlongChain(Mesh& mesh, const std::vector<Vector3>& joints, int firstBone, float blend = 0.25f);

// Wraps a finished mesh for renderers: bounds refreshed, and the arrays trimmed to their size
// (meshes grown by Append keep up to half their capacity spare).
MeshPtr Share(Mesh mesh);

}  // namespace sc::meshes
