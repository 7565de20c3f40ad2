/*
 * Puts together the people of the sniper levels from a posed person, props and, for the camper
 * alone, the parts that let it be mauled. Both builders create a named root and put everything
 * under it, so moving the root moves the whole group. The camper's handler is added last, once the
 * splat and the spray it points to exist.
 */
#include "content/missions/bystander.h"

#include "content/missions/camp_props.h"
#include "engine/core/game_object.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/decal.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/weapons/charcter_handler.h"

namespace content {
namespace {

using sc::Vector3;
namespace math = sc::math;

sc::GameObject* Prop(const char* name, sc::GameObject* parent, const sc::MeshPtr& mesh, const Vector3& at, float yaw = 0.0f) {
  sc::GameObject* go = sc::GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalRotation(math::Euler(0.0f, yaw, 0.0f));
  go->AddComponent<sc::MeshRenderer>(mesh, sc::Material::Lit());
  return go;
}

}  // namespace

PersonParts BuildPosedPerson(sc::GameObject* parent, std::string_view pose, Outfit outfit) {
  // Only the exact pose name "Sitting" brings the log; any other pose stands on the bare ground.
  if (pose == "Sitting") Prop("Log", parent, SeatLogMesh(), {0.0f, 0.0f, -0.05f});
  return BuildPerson(parent, outfit, pose);
}

sc::GameObject* BuildBystander(sc::GameObject* parent, sc::UiImage* healthBar, std::string_view pose) {
  sc::GameObject* camper = sc::GameObject::Create("Bystander", parent);
  BuildPosedPerson(camper, pose, Outfit::Camper);
  Prop("Tent", camper, TentMesh(), {2.4f, 0.0f, 0.6f});
  // The sphere is centred 1 m up with a radius of 1.8 m, so at ground level it reaches about 1.5 m
  // from the camper (the root of 1.8² - 1²).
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
  // The splat and the spray are the camper's own children, while the health bar is passed in by
  // the caller.
  guard->im_HealthBar = healthBar;
  guard->mg_BloodProj = splat;
  guard->mg_BloodPart = bleed;
  return camper;
}

// Has no trigger and no handler, unlike the camper, so a creature walking into it sets nothing off
// here.
sc::GameObject* BuildOnlooker(sc::GameObject* parent, std::string_view pose, Outfit outfit) {
  sc::GameObject* onlooker = sc::GameObject::Create("Onlooker", parent);
  BuildPosedPerson(onlooker, pose, outfit);
  return onlooker;
}

}  // namespace content
