#include "content/guns/brain_burst.h"

#include <string>

#include "content/guns/model_shapes.h"
#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/weapons/brain_explosion.h"

namespace content {
namespace {

using sc::Vector3;

const sc::Color kBrainPink{0.86f, 0.58f, 0.62f, 1.0f};
// A large creature's brain, about 0.6 m long. The lobes are drawn larger than their colliders,
// which stand 0.24 m or more apart.
constexpr float kLobeRadius = 0.15f;
// A piece's mass: the burst's pushes (up to 50 N for one physics step) throw it at up to
// 1.25 m/s, so it lands slower than its own radius per physics step and stays on the ground.
constexpr float kPieceMass = 0.8f;

// Two hemispheres of three lobes front to back, the cerebellum and the stem.
constexpr Vector3 kLobes[kBrainPieces] = {
    {-0.13f, 0.04f, 0.26f},  {0.13f, 0.04f, 0.26f},  {-0.14f, 0.1f, 0.0f},   {0.14f, 0.1f, 0.0f},
    {-0.13f, 0.04f, -0.26f}, {0.13f, 0.04f, -0.26f}, {0.0f, -0.16f, -0.24f}, {0.0f, -0.22f, 0.0f},
};

sc::MeshPtr LobeMesh() {
  static const sc::MeshPtr mesh = [] {
    sc::Mesh m;
    shapes::Ball(m, Vector3(0.0f), kLobeRadius, kBrainPink, 10);
    return shapes::Finish(std::move(m), "BrainLobe");
  }();
  return mesh;
}

}  // namespace

sc::GameObject* BuildBrainBurst(sc::GameObject* parent, const Vector3& at) {
  const sc::MaterialPtr material = sc::Material::Lit();
  sc::GameObject* root = sc::GameObject::Create("BrainExplosion", parent);
  root->transform().SetLocalPosition(at);
  sc::GameObject* brain = sc::GameObject::Create("Brain", root);
  for (int i = 0; i < kBrainPieces; ++i) {
    sc::GameObject* lobe = sc::GameObject::Create("Lobe_" + std::to_string(i), brain);
    lobe->SetLayer(sc::layers::kIgnoreRaycast);
    lobe->transform().SetLocalPosition(kLobes[i]);
    lobe->AddComponent<sc::MeshRenderer>(LobeMesh(), material);
    lobe->AddComponent<sc::SphereCollider>(kBrainPieceRadius);
    auto* body = lobe->AddComponent<sc::Rigidbody>();
    body->SetMass(kPieceMass);
    body->SetUseGravity(false);
    body->SetDrag(0.3f);
  }
  brain->SetActive(false);  // out of sight at the player's feet until it bursts
  root->AddComponent<game::BrainExplosion>()->mg_BrainObj = brain;
  return root;
}

}  // namespace content
