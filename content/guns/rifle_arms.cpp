/*
 * Builds the gloved hands and sleeves that hold a rifle, as one skinned mesh shaped around the
 * rifle's two grip points. The mesh is bound to a single bone, the model root, so the arms follow
 * the rifle although their object may hang under another parent.
 */
#include "content/guns/rifle_arms.h"

#include "content/guns/model_shapes.h"
#include "content/guns/rifle_model.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace content {
namespace {

using sc::Color;
using sc::Vector3;

const Color kSleeve{0.29f, 0.34f, 0.22f, 1.0f};
const Color kCuff{0.2f, 0.23f, 0.15f, 1.0f};
const Color kGlove{0.16f, 0.13f, 0.11f, 1.0f};

// All offsets are in metres from a grip point, so the hands move with the geometry of each gun.
sc::MeshPtr ArmsMesh(const RifleGeometry& at) {
  sc::Mesh m;
  // Trigger hand round the grip, its forearm running back and down out of view.
  const Vector3 g = at.rearGrip;
  shapes::Box(m, g + Vector3(0.012f, -0.004f, 0.0f), {0.046f, 0.062f, 0.085f}, kGlove);
  shapes::Box(m, g + Vector3(-0.006f, 0.028f, 0.02f), {0.03f, 0.02f, 0.05f}, kGlove);  // thumb over the top
  shapes::Tube(m, g + Vector3(0.03f, -0.03f, -0.05f), g + Vector3(0.05f, -0.06f, -0.1f), 0.031f, 0.033f, 8, kCuff);
  // Starts where the cuff ends and is slightly wider there, 0.034 against 0.033, so the sleeve
  // covers the cuff's rim.
  shapes::Tube(m, g + Vector3(0.05f, -0.06f, -0.1f), g + Vector3(0.12f, -0.18f, -0.26f), 0.034f, 0.04f, 8, kSleeve);
  // Support hand under the fore-end.
  const Vector3 f = at.foreGrip;
  shapes::Box(m, f + Vector3(-0.004f, -0.012f, 0.0f), {0.052f, 0.034f, 0.095f}, kGlove);
  shapes::Box(m, f + Vector3(-0.03f, 0.006f, 0.01f), {0.014f, 0.03f, 0.07f}, kGlove);  // fingers up the side
  shapes::Tube(m, f + Vector3(-0.02f, -0.03f, -0.04f), f + Vector3(-0.05f, -0.06f, -0.09f), 0.032f, 0.034f, 8, kCuff);
  shapes::Tube(m, f + Vector3(-0.05f, -0.06f, -0.09f), f + Vector3(-0.17f, -0.21f, -0.25f), 0.035f, 0.042f, 8, kSleeve);
  // Must follow the last shape, since it makes one weight per vertex present at this point.
  m.boneWeights.assign(m.vertices.size(), sc::BoneWeight{});  // all on bone 0, the model root
  return shapes::Finish(std::move(m), "RifleArms");
}

}  // namespace

sc::GameObject* BuildRifleArms(const RifleGeometry& at, sc::GameObject* modelRoot, sc::GameObject* parent, int layer) {
  sc::GameObject* hands = sc::GameObject::Create("Hands", parent);
  hands->SetLayer(layer);
  auto* skin = hands->AddComponent<sc::SkinnedMeshRenderer>();
  skin->sharedMesh = ArmsMesh(at);
  skin->SetSharedMaterial(sc::Material::Lit());
  skin->rootBone = &modelRoot->transform();
  skin->SetBones({&modelRoot->transform()});
  // Comes after the bones are set, as the bind poses record where those bones stand now.
  skin->CaptureBindPoses();
  return hands;
}

sc::GameObject* BuildRifleArms(const RifleModel& model, sc::GameObject* parent, int layer) {
  return BuildRifleArms(model.at, model.root, parent, layer);
}

}  // namespace content
