/*
 * Assembles a supply camp as one node holding a props mesh, a posed keeper and a trigger sphere
 * with a health checker tied to the given bar. The trigger and checker sit on the camp node
 * itself, which is returned for the caller to place.
 */
#include "content/missions/guarded_camp.h"

#include "content/missions/bystander.h"
#include "content/missions/camp_props.h"
#include "engine/core/game_object.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/creatures/health_checker.h"

namespace content {

sc::GameObject* BuildGuardedCamp(sc::GameObject* parent, sc::UiImage* bar, std::string_view keeperPose) {
  sc::GameObject* camp = sc::GameObject::Create("SupplyCamp", parent);
  sc::GameObject* props = sc::GameObject::Create("Props", camp);
  props->AddComponent<sc::MeshRenderer>(SupplyCampMesh(), sc::Material::Lit());

  // The keeper by the fire, facing into the camp.
  sc::GameObject* keeper = sc::GameObject::Create("Keeper", camp);
  keeper->transform().SetLocalPosition({1.8f, 0.0f, -0.5f});
  BuildPosedPerson(keeper, keeperPose, Outfit::Ranger);

  // The centre is 1.5 m up, so the 7 m sphere covers a circle of about 6.8 m radius at ground
  // level.
  auto* volume = camp->AddComponent<sc::SphereCollider>(kCampRadius, sc::Vector3(0.0f, 1.5f, 0.0f));
  volume->SetIsTrigger(true);
  auto* health = camp->AddComponent<game::HealthChecker>();
  health->im_HealthBar = bar;
  return camp;
}

}  // namespace content
