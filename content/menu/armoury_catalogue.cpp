#include "content/menu/armoury_catalogue.h"

#include <array>
#include <string>

#include "content/guns/assault_model.h"
#include "content/guns/gun_catalogue.h"
#include "content/guns/rifle_model.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"

namespace content {

namespace {

namespace meshes = sc::meshes;
using sc::Color;
using sc::Vector3;
namespace math = sc::math;

struct Finish {
  Color body, furniture, accent;
};

// One finish per gun number, cycling: blued steel and walnut, black, olive, desert tan, night.
constexpr std::array<Finish, 5> kFinishes{{
    {{0.30f, 0.32f, 0.35f, 1}, {0.45f, 0.27f, 0.13f, 1}, {0.15f, 0.15f, 0.16f, 1}},
    {{0.14f, 0.15f, 0.16f, 1}, {0.20f, 0.21f, 0.22f, 1}, {0.55f, 0.58f, 0.62f, 1}},
    {{0.25f, 0.30f, 0.20f, 1}, {0.36f, 0.40f, 0.24f, 1}, {0.12f, 0.13f, 0.11f, 1}},
    {{0.55f, 0.47f, 0.33f, 1}, {0.66f, 0.57f, 0.40f, 1}, {0.18f, 0.17f, 0.15f, 1}},
    {{0.10f, 0.11f, 0.14f, 1}, {0.18f, 0.20f, 0.28f, 1}, {0.85f, 0.66f, 0.22f, 1}},
}};

const sc::Quaternion kAlongX = math::Euler(0.0f, 0.0f, 90.0f);
// The stand-in sniper meshes are drawn at full rifle size; shown at this scale they match the
// catalogue's models on the turntable.
constexpr float kStandInScale = 0.7f;

void Part(sc::Mesh& m, const sc::Mesh& part, Vector3 at, sc::Quaternion rot = math::kIdentity) {
  meshes::Append(m, part, at, rot);
}

// The stand-in sniper model, used only when the gun catalogue could not be read.
sc::Mesh SniperMesh(int gun) {
  const Finish& f = kFinishes[static_cast<size_t>(gun - 1) % kFinishes.size()];
  sc::Mesh m;
  Part(m, meshes::Box({0.46f, 0.13f, 0.06f}, f.furniture), {-0.55f, -0.03f, 0});
  Part(m, meshes::Box({0.12f, 0.22f, 0.065f}, f.furniture), {-0.76f, -0.07f, 0});
  Part(m, meshes::Box({0.48f, 0.1f, 0.07f}, f.body), {-0.08f, 0.0f, 0});
  Part(m, meshes::Box({0.06f, 0.15f, 0.05f}, f.furniture), {-0.27f, -0.1f, 0}, math::Euler(0, 0, -18));
  Part(m, meshes::Box({0.09f, 0.09f, 0.05f}, f.accent), {-0.02f, -0.09f, 0});
  Part(m, meshes::Cylinder(0.02f, 0.86f, 10, f.body), {0.58f, 0.02f, 0}, kAlongX);
  Part(m, meshes::Cylinder(0.03f, 0.09f, 10, f.accent), {1.02f, 0.02f, 0}, kAlongX);
  // The scope: tube, bells at both ends, two mounts.
  Part(m, meshes::Cylinder(0.034f, 0.44f, 12, f.accent), {-0.08f, 0.12f, 0}, kAlongX);
  Part(m, meshes::TaperedCylinder(0.034f, 0.05f, 0.1f, 12, f.accent), {0.18f, 0.12f, 0}, math::Euler(0, 0, -90));
  Part(m, meshes::TaperedCylinder(0.034f, 0.045f, 0.08f, 12, f.accent), {-0.33f, 0.12f, 0}, kAlongX);
  for (float x : {-0.2f, 0.05f}) Part(m, meshes::Box({0.03f, 0.07f, 0.04f}, f.body), {x, 0.07f, 0});
  Part(m, meshes::Cylinder(0.012f, 0.09f, 8, f.body), {-0.2f, 0.03f, 0.06f}, math::Euler(90, 0, 0));
  if (gun >= 3) {  // a bipod under the fore-end
    for (float z : {-0.04f, 0.04f})
      Part(m, meshes::Cylinder(0.01f, 0.24f, 6, f.accent), {0.36f, -0.12f, z}, math::Euler(z * 300.0f, 0, 25));
  }
  meshes::FlatShade(m);
  return m;
}

// Stand-in snipers when the gun catalogue could not be read (its error is logged).
std::vector<ArmouryGun> FallbackSnipers() {
  return {
      {"RANGER .308", 60, 30, 2.5f, 1, 0}, {"FALCON XR", 70, 40, 2.2f, 2, 1500},    {"LONGBOW", 80, 50, 1.9f, 3, 4000},
      {"NIGHTJAR", 88, 60, 1.6f, 4, 8000}, {"TEMPEST .50", 95, 70, 1.3f, 5, 15000},
  };
}

ArmouryGun Shown(const GunSpec& gun) {
  return {gun.name, gun.stats.accuracy, gun.stats.fireRate, gun.stats.reloadTime, gun.stats.magazine, gun.price};
}

}  // namespace

ArmouryCatalogue LoadArmouryCatalogue() {
  ArmouryCatalogue c;
  for (const GunSpec& gun : DefaultGunCatalogue().snipers) c.snipers.push_back(Shown(gun));
  if (c.snipers.empty()) c.snipers = FallbackSnipers();
  for (const GunSpec& gun : DefaultGunCatalogue().assaults) c.assaults.push_back(Shown(gun));
  return c;
}

sc::GameObject* BuildArmouryModel(bool sniper, int gun, sc::GameObject* parent) {
  if (!sniper) return BuildAssaultDisplayModel(gun, parent);
  if (DefaultGunCatalogue().Sniper(gun)) return BuildGunDisplayModel(gun, parent);
  sc::GameObject* obj = sc::GameObject::Create("Sniper_" + std::to_string(gun), parent);
  sc::GameObject* mesh = sc::GameObject::Create("Mesh", obj);
  mesh->transform().SetLocalPosition({-0.12f * kStandInScale, 0.0f, 0.0f});
  mesh->transform().SetLocalScale(sc::Vector3(kStandInScale));
  mesh->AddComponent<sc::MeshRenderer>(meshes::Share(SniperMesh(gun)), sc::Material::Lit());
  return obj;
}

}  // namespace content
