/*
 * Models the camp props by appending coloured primitives to one mesh, which Finish then shades and
 * shares. Each public function keeps its result in a local static: the first call builds it and
 * later calls return the same pointer, so a change to the mesh would show on every object using
 * it.
 */
#include "content/missions/camp_props.h"

#include "content/people/person_rig.h"
#include "engine/render/mesh_builders.h"

namespace content {
namespace {

using sc::Color;
using sc::Vector3;
namespace meshes = sc::meshes;
namespace math = sc::math;

const Color kBark{0.40f, 0.27f, 0.15f, 1.0f}, kPole{0.3f, 0.3f, 0.3f, 1.0f};

// The cone has four sides, which makes it a pyramid. Primitives are placed by their centre, so
// each is lifted by half its height: the canvas ends at 1.7 m and the pole at 1.9 m, leaving 0.2 m
// of pole showing.
void AddTent(sc::Mesh& m, const Vector3& at, float yaw, const Color& canvas) {
  meshes::Append(m, meshes::Cone(1.5f, 1.7f, 4, canvas), at + Vector3(0, 0.85f, 0), math::Euler(0, 45 + yaw, 0));
  meshes::Append(m, meshes::Cylinder(0.03f, 1.9f, 4, kPole), at + Vector3(0, 0.95f, 0));
}

// The 90 degree roll lays the upright cylinder along X, and lifting it by its radius rests it on
// the ground.
void AddLog(sc::Mesh& m, const Vector3& at, float yaw, float radius, float length) {
  meshes::Append(m, meshes::Cylinder(radius, length, 7, kBark), at + Vector3(0, radius, 0), math::Euler(0, yaw, 90));
}

// Must come after the last Append, so that the shading covers every part.
sc::MeshPtr Finish(sc::Mesh m) {
  meshes::FlatShade(m);
  return meshes::Share(std::move(m));
}

}  // namespace

sc::MeshPtr TentMesh() {
  static const sc::MeshPtr mesh = [] {
    sc::Mesh m;
    AddTent(m, Vector3(0.0f), 0.0f, {0.20f, 0.50f, 0.75f, 1.0f});
    return Finish(std::move(m));
  }();
  return mesh;
}

sc::MeshPtr SeatLogMesh() {
  static const sc::MeshPtr mesh = [] {
    sc::Mesh m;
    // The radius is half the seat height, so the log's top, two radii up, is exactly at
    // kSeatHeight.
    AddLog(m, Vector3(0.0f), 0.0f, 0.5f * person::kSeatHeight, 1.4f);
    return Finish(std::move(m));
  }();
  return mesh;
}

sc::MeshPtr SupplyCampMesh() {
  static const sc::MeshPtr mesh = [] {
    sc::Mesh m;
    AddTent(m, {-4.5f, 0, 2.5f}, 10.0f, {0.30f, 0.42f, 0.22f, 1.0f});
    AddTent(m, {-3.5f, 0, -3.5f}, -20.0f, {0.75f, 0.55f, 0.20f, 1.0f});
    // Crates, two stacked on three.
    const Color crate{0.55f, 0.40f, 0.22f, 1.0f}, lid{0.45f, 0.32f, 0.18f, 1.0f};
    // Crates 0.8 m wide stand 0.85 m apart, leaving 5 cm gaps. The upper two are centred at 0.9 m,
    // the lower crates' 0.6 m plus half their own height.
    for (int i = 0; i < 3; ++i) meshes::Append(m, meshes::Box({0.8f, 0.6f, 0.8f}, crate), Vector3(3.2f + 0.85f * i, 0.3f, 3.4f));
    for (int i = 0; i < 2; ++i)
      meshes::Append(m, meshes::Box({0.8f, 0.6f, 0.8f}, lid), Vector3(3.6f + 0.85f * i, 0.9f, 3.4f), math::Euler(0, 8.0f * i, 0));
    const Color drum{0.62f, 0.12f, 0.08f, 1.0f};
    for (float z : {1.6f, 2.3f}) meshes::Append(m, meshes::Cylinder(0.3f, 0.9f, 8, drum), Vector3(5.4f, 0.45f, z));
    // The jeep, side on, at the back.
    const Color body{0.33f, 0.38f, 0.24f, 1.0f}, dark{0.08f, 0.08f, 0.08f, 1.0f}, glass{0.55f, 0.70f, 0.80f, 1.0f};
    const Vector3 jeep{2.5f, 0, -5.0f};
    // The body spans 0.45 to 1.25 m in height and the cabin starts right at 1.25 m; changing one
    // height means moving the other.
    meshes::Append(m, meshes::Box({3.6f, 0.8f, 1.7f}, body), jeep + Vector3(0, 0.85f, 0));
    meshes::Append(m, meshes::Box({1.6f, 0.6f, 1.6f}, body), jeep + Vector3(-0.5f, 1.55f, 0));
    meshes::Append(m, meshes::Box({0.06f, 0.5f, 1.4f}, glass), jeep + Vector3(0.33f, 1.55f, 0));
    for (float x : {-1.2f, 1.2f})
      for (float z : {-0.85f, 0.85f})
        meshes::Append(m, meshes::Cylinder(0.4f, 0.3f, 10, dark), jeep + Vector3(x, 0.4f, z), math::Euler(90, 0, 0));
    // The fire: stones round crossed logs and a low flame.
    const Color stone{0.45f, 0.45f, 0.43f, 1.0f};
    const Vector3 fire{1.8f, 0, 0.8f};
    for (int i = 0; i < 7; ++i) {
      // Spaces the seven stones evenly, about 51 degrees apart.
      const float a = 2.0f * math::kPi * static_cast<float>(i) / 7.0f;
      meshes::Append(m, meshes::Sphere(0.16f, 5, 3, stone), fire + Vector3(0.55f * std::cos(a), 0.08f, 0.55f * std::sin(a)));
    }
    AddLog(m, fire, 30.0f, 0.07f, 0.8f);
    AddLog(m, fire, -40.0f, 0.07f, 0.8f);
    meshes::Append(m, meshes::Cone(0.25f, 0.6f, 5, {1.0f, 0.55f, 0.1f, 1.0f}), fire + Vector3(0, 0.4f, 0));
    AddLog(m, fire + Vector3(0, 0, -1.3f), 0.0f, 0.5f * person::kSeatHeight, 1.4f);
    return Finish(std::move(m));
  }();
  return mesh;
}

}  // namespace content
