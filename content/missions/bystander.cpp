#include "content/missions/bystander.h"

#include "engine/core/game_object.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/decal.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/weapons/charcter_handler.h"

namespace content {
namespace {

using sc::Color;
using sc::Vector3;
namespace meshes = sc::meshes;
namespace math = sc::math;

sc::MeshPtr CamperMesh() {
  static const sc::MeshPtr mesh = [] {
    const Color jacket{0.95f, 0.45f, 0.08f, 1.0f}, trousers{0.20f, 0.24f, 0.30f, 1.0f}, skin{0.85f, 0.66f, 0.50f, 1.0f};
    const Color hat{0.15f, 0.35f, 0.20f, 1.0f}, tent{0.20f, 0.50f, 0.75f, 1.0f}, pole{0.3f, 0.3f, 0.3f, 1.0f};
    sc::Mesh m;
    for (float x : {-0.12f, 0.12f}) meshes::Append(m, meshes::Box({0.16f, 0.85f, 0.2f}, trousers), Vector3(x, 0.43f, 0));
    meshes::Append(m, meshes::Box({0.46f, 0.62f, 0.28f}, jacket), Vector3(0, 1.16f, 0));
    for (float x : {-0.30f, 0.30f}) meshes::Append(m, meshes::Box({0.13f, 0.56f, 0.15f}, jacket), Vector3(x, 1.12f, 0.02f));
    meshes::Append(m, meshes::Sphere(0.14f, 8, 6, skin), Vector3(0, 1.62f, 0));
    meshes::Append(m, meshes::Cylinder(0.15f, 0.1f, 8, hat), Vector3(0, 1.74f, 0));
    // The tent: a four-sided pyramid beside the camper.
    meshes::Append(m, meshes::Cone(1.5f, 1.7f, 4, tent), Vector3(2.4f, 0.85f, 0.6f), math::Euler(0, 45, 0));
    meshes::Append(m, meshes::Cylinder(0.03f, 1.9f, 4, pole), Vector3(2.4f, 0.95f, 0.6f));
    meshes::FlatShade(m);
    return meshes::Share(std::move(m));
  }();
  return mesh;
}

}  // namespace

sc::GameObject* BuildBystander(sc::GameObject* parent, sc::UiImage* healthBar) {
  sc::GameObject* camper = sc::GameObject::Create("Bystander", parent);
  camper->AddComponent<sc::MeshRenderer>(CamperMesh(), sc::Material::Lit());
  auto* trigger = camper->AddComponent<sc::SphereCollider>(1.8f, Vector3(0, 1.0f, 0));
  trigger->SetIsTrigger(true);

  sc::GameObject* splat = sc::GameObject::Create("BloodSplat", camper);
  splat->transform().SetLocalPosition({0, 0.05f, 0});
  auto* decal = splat->AddComponent<sc::Decal>();
  decal->size = {1.6f, 1.6f};
  decal->shape = sc::DecalShape::Splat;
  decal->color = {0.45f, 0.02f, 0.02f, 0.9f};
  splat->SetActive(false);

  sc::GameObject* bleed = sc::GameObject::Create("Bleeding", camper);
  bleed->transform().SetLocalPosition({0, 1.2f, 0});
  bleed->transform().SetLocalRotation(math::Euler(-70.0f, 0.0f, 0.0f));
  sc::ParticleSystem::ConfigureBloodSpray(*bleed->AddComponent<sc::ParticleSystem>());

  auto* guard = camper->AddComponent<game::CharcterHandler>();
  guard->im_HealthBar = healthBar;
  guard->mg_BloodProj = splat;
  guard->mg_BloodPart = bleed;
  return camper;
}

}  // namespace content
