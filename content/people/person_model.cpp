/*
 * Assembles a person from a bone hierarchy and one skinned body, coloured per vertex so that a
 * single material serves every outfit. BuildPerson makes the bones from kBones first, because the
 * renderer captures its bind poses from them. The mesh comes from BodyMesh, which builds one per
 * outfit on first use and keeps it. Animator and selector go on the root, where the clips' bone
 * paths start.
 */
#include "content/people/person_model.h"

#include <array>
#include <string>

#include "content/people/person_clips.h"
#include "content/people/person_rig.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/creatures/character_anim_selector.h"

namespace content {
namespace {

using sc::Color;
using sc::Vector3;
namespace meshes = sc::meshes;
using namespace person;

enum class Headwear { Brimmed, Beanie, Hair };

struct OutfitDef {
  std::string_view name;
  Color shirt, trousers, skin, hat, boots;
  Headwear headwear;
  bool shortSleeves;
};

// Indexed by Outfit, so the rows must keep the enum's order. The colours run shirt, trousers,
// skin, hat, boots; Headwear::Hair takes its hair colour from the hat entry.
const std::array<OutfitDef, static_cast<size_t>(Outfit::kCount)> kOutfits{{
    {"Ranger", {0.58f, 0.52f, 0.32f, 1}, {0.30f, 0.33f, 0.20f, 1}, {0.80f, 0.60f, 0.45f, 1}, {0.42f, 0.30f, 0.18f, 1},
     {0.22f, 0.16f, 0.10f, 1}, Headwear::Brimmed, true},
    {"Hiker", {0.80f, 0.16f, 0.10f, 1}, {0.18f, 0.22f, 0.34f, 1}, {0.55f, 0.38f, 0.26f, 1}, {0.15f, 0.15f, 0.17f, 1},
     {0.30f, 0.22f, 0.14f, 1}, Headwear::Beanie, false},
    {"Camper", {0.95f, 0.45f, 0.08f, 1}, {0.20f, 0.24f, 0.30f, 1}, {0.85f, 0.66f, 0.50f, 1}, {0.15f, 0.35f, 0.20f, 1},
     {0.18f, 0.14f, 0.10f, 1}, Headwear::Brimmed, false},
    {"Guide", {0.20f, 0.45f, 0.75f, 1}, {0.70f, 0.62f, 0.46f, 1}, {0.40f, 0.27f, 0.18f, 1}, {0.10f, 0.08f, 0.06f, 1},
     {0.12f, 0.10f, 0.08f, 1}, Headwear::Hair, true},
}};

// A box of `size` centred at `at` (model space, bind pose) on one bone.
void Part(sc::Mesh& m, Bone bone, const Vector3& size, const Vector3& at, const Color& c) {
  // The piece belongs wholly to one bone and moves rigidly with it. Neighbouring pieces therefore
  // overlap a little at the joints: the upper arm reaches down to 1.24 and the forearm up to 1.25,
  // the height of the elbow.
  meshes::Append(m, meshes::Box(size, c), at, sc::math::kIdentity, Vector3(1.0f), bone);
}

sc::MeshPtr BuildBody(const OutfitDef& o) {
  sc::Mesh m;
  m.name = "Person_" + std::string(o.name);
  const Color belt{0.12f, 0.10f, 0.08f, 1};
  Part(m, Hips, {0.34f, 0.2f, 0.22f}, {0, 0.93f, 0}, o.trousers);
  Part(m, Hips, {0.35f, 0.05f, 0.23f}, {0, 1.04f, 0}, belt);
  Part(m, Spine, {0.42f, 0.46f, 0.24f}, {0, 1.29f, 0}, o.shirt);
  Part(m, Spine, {0.50f, 0.12f, 0.26f}, {0, 1.49f, 0}, o.shirt);
  meshes::Append(m, meshes::Cylinder(0.055f, 0.1f, 6, o.skin), Vector3(0, 1.59f, 0), sc::math::kIdentity, Vector3(1.0f), Spine);

  meshes::Append(m, meshes::Sphere(0.115f, 8, 6, o.skin), Vector3(0, 1.74f, 0), sc::math::kIdentity, Vector3(1.0f), Head);
  Part(m, Head, {0.04f, 0.05f, 0.05f}, {0, 1.72f, 0.115f}, o.skin);
  // The hats must clear the skull, whose top is at 1.74 + 0.115 = 1.855. The beanie, squashed to
  // 0.096 high either way, reaches 1.886. The hair sits 0.02 back, so the face stays in front of
  // it.
  switch (o.headwear) {
    case Headwear::Brimmed:
      meshes::Append(m, meshes::Cylinder(0.19f, 0.02f, 8, o.hat), Vector3(0, 1.82f, 0), sc::math::kIdentity, Vector3(1.0f), Head);
      meshes::Append(m, meshes::Cylinder(0.11f, 0.11f, 8, o.hat), Vector3(0, 1.88f, 0), sc::math::kIdentity, Vector3(1.0f), Head);
      break;
    case Headwear::Beanie:
      meshes::Append(m, meshes::Sphere(0.12f, 8, 4, o.hat), Vector3(0, 1.79f, -0.005f), sc::math::kIdentity,
                     Vector3(1.0f, 0.8f, 1.0f), Head);
      break;
    case Headwear::Hair:
      meshes::Append(m, meshes::Sphere(0.12f, 8, 4, o.hat), Vector3(0, 1.77f, -0.02f), sc::math::kIdentity,
                     Vector3(1.0f, 0.75f, 1.0f), Head);
      break;
  }

  // Side -1 is the left, as in the rig. Only x changes sign, so both halves share their sizes and
  // heights.
  for (const float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    const float x = 0.27f * side;
    Part(m, left ? ArmL : ArmR, {0.11f, 0.3f, 0.12f}, {x, 1.39f, 0}, o.shirt);
    Part(m, left ? ForearmL : ForearmR, {0.09f, 0.26f, 0.10f}, {x, 1.12f, 0}, o.shortSleeves ? o.skin : o.shirt);
    Part(m, left ? ForearmL : ForearmR, {0.07f, 0.1f, 0.09f}, {x, 0.94f, 0}, o.skin);
    const float lx = 0.1f * side;
    Part(m, left ? ThighL : ThighR, {0.15f, 0.45f, 0.17f}, {lx, 0.71f, 0}, o.trousers);
    Part(m, left ? ShinL : ShinR, {0.12f, 0.42f, 0.14f}, {lx, 0.29f, 0}, o.trousers);
    Part(m, left ? ShinL : ShinR, {0.12f, 0.09f, 0.25f}, {lx, 0.045f, 0.04f}, o.boots);
  }
  // Runs once all the pieces are in, and before Share takes the mesh by move.
  meshes::FlatShade(m);
  return meshes::Share(std::move(m));
}

// The reference points into a static array and stays valid. `outfit` must be a real outfit, since
// kCount would index past the end.
const sc::MeshPtr& BodyMesh(Outfit outfit) {
  static std::array<sc::MeshPtr, static_cast<size_t>(Outfit::kCount)> bodies;
  sc::MeshPtr& mesh = bodies[static_cast<size_t>(outfit)];
  if (!mesh) mesh = BuildBody(kOutfits[static_cast<size_t>(outfit)]);
  return mesh;
}

// One instance for all people: a change made to it shows on every one of them.
sc::MaterialPtr PersonMaterial() {
  static const sc::MaterialPtr m = [] {
    auto body = sc::Material::Lit();
    body->name = "PersonBody";
    return body;
  }();
  return m;
}

}  // namespace

PersonParts BuildPerson(sc::GameObject* parent, Outfit outfit, std::string_view pose) {
  const OutfitDef& o = kOutfits[static_cast<size_t>(outfit)];
  sc::GameObject* root = sc::GameObject::Create("Person_" + std::string(o.name), parent);
  sc::GameObject* armature = sc::GameObject::Create(std::string(kArmature), root);
  std::vector<sc::GameObject*> boneObjects;
  std::vector<sc::Transform*> bones;
  // Parents stand before their children in kBones, so the parent object already exists: forearmL,
  // entry 4, looks up armL, entry 3. The order must also match the Bone enum, because the mesh
  // refers to its bones by those numbers.
  for (const BoneDef& b : kBones) {
    sc::GameObject* go = sc::GameObject::Create(std::string(b.name), b.parent < 0 ? armature : boneObjects[static_cast<size_t>(b.parent)]);
    go->transform().SetLocalPosition(b.position);
    boneObjects.push_back(go);
    bones.push_back(&go->transform());
  }
  sc::GameObject* body = sc::GameObject::Create("Body", root);
  auto* skin = body->AddComponent<sc::SkinnedMeshRenderer>();
  skin->sharedMesh = BodyMesh(outfit);
  skin->sharedMaterials = {PersonMaterial()};
  skin->SetBones(bones);
  skin->rootBone = bones[Hips];
  // Needs the bones assigned and still in their unrotated rest position, so it comes before the
  // animator is added.
  skin->CaptureBindPoses();

  PersonParts parts;
  parts.root = root;
  parts.animator = root->AddComponent<sc::Animator>(PersonController());
  parts.pose = root->AddComponent<game::CharacterAnimSelector>();
  // On failure no flag is set, which the state machine treats as idle; the person is still
  // complete and is returned.
  if (!parts.pose->SetFlag(pose, true)) sc::Log::Warning("People: unknown pose '{}', idling", pose);
  parts.pose->_changeState = true;
  return parts;
}

}  // namespace content
