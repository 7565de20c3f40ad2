/*
 * Builds two prefabs in code: each pairs a name with a function that creates a root object, hangs
 * one child on it and schedules the root's destruction. The child carries the visible effect and
 * its own turn, so whoever places a copy only has to pose the root.
 */
#include "content/creatures/blood_prefabs.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/decal.h"
#include "engine/render/particle_system.h"

namespace content {

sc::Prefab BloodPartPrefab() {
  return sc::Prefab("BloodPart", [] {
    sc::GameObject* root = sc::GameObject::Create("BloodPart");
    // The spray runs along its object's forward axis: turn it onto the root's up.
    sc::GameObject* spray = sc::GameObject::Create("Spray", root);
    spray->transform().SetLocalRotation(sc::math::Euler(-90.0f, 0.0f, 0.0f));
    sc::ParticleSystem::ConfigureBloodSpray(*spray->AddComponent<sc::ParticleSystem>());
    root->world().Destroy(root, 2.0f);
    return root;
  });
}

sc::Prefab BloodProjectorPrefab() {
  return sc::Prefab("HitBloodProjector", [] {
    sc::GameObject* root = sc::GameObject::Create("HitBloodProjector");
    sc::GameObject* splat = sc::GameObject::Create("Splat", root);
    splat->transform().SetLocalPosition({0.0f, 0.0f, kBloodProjectorReach});
    splat->transform().SetLocalRotation(sc::math::Euler(-90.0f, 0.0f, 0.0f));  // faces back at the projector
    auto* decal = splat->AddComponent<sc::Decal>();
    decal->shape = sc::DecalShape::Splat;
    decal->size = {0.6f, 0.6f};
    decal->color = {0.42f, 0.02f, 0.02f, 0.92f};
    decal->lifetime = 30.0f;
    decal->fadeTime = 3.0f;
    // The same 30 s as the decal's lifetime above, so change the two together: a shorter delay
    // would cut the splat off early.
    root->world().Destroy(root, 30.0f);
    return root;
  });
}

}  // namespace content
