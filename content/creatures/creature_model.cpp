/*
 * Turns a species' blueprint into a live object tree, and can find the parts of such a tree again
 * later. BuildCreature makes the bones first, because skinned bodies, colliders, organs and weak
 * points refer to them by index in the layout; it then gathers handles into CreatureParts and
 * passes them to the body controller. FindCreatureParts works without the blueprint, from child
 * order, component types and node names, so a change to these must be made on both sides.
 * Materials are created on first use and shared between creatures.
 */
#include "content/creatures/creature_model.h"

#include <algorithm>
#include <array>

#include "content/creatures/body_lod_materials.h"
#include "content/creatures/creature_blueprint.h"
#include "content/creatures/creature_body_controller.h"
#include "content/creatures/creature_body_mesh.h"
#include "content/creatures/weak_point_pulse.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/minimap_marker.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/store/profile_store.h"
#include "game/profile/static_variables.h"

namespace content {
namespace {

using sc::GameObject;
using sc::Vector3;
namespace math = sc::math;

constexpr const char* kBodyName = "Mesh";
static_assert(std::size(kBodyLodHeights) == kBodyDetailLevels, "one screen height per level of detail");
constexpr const char* kMarkerName = "MiniMapMarker";

// Without an open profile (tools, the model viewer) the standard palette.
bool HighContrastXRay() {
  // The open-profile test comes first so that the palette setting is only read while a profile
  // exists; without one the result is false.
  return sc::ProfileStore::InstanceIfOpen() &&
         game::StaticVariables::mi_XRayPalette == game::StaticVariables::kXRayHighContrast;
}

// Both sets are created on the first call, but the palette is looked up on every call, so a
// creature gets the one in force when it is built. The kind serves as an array index, so OrganKind
// must keep brain, heart and lungs at 0, 1 and 2.
sc::MaterialPtr OrganMaterial(OrganKind kind) {
  // Drawn after the x-ray view's wash and without fog, over the see-through bodies, so they glow
  // out of the picture. The standard organs keep their meshes' pink, red and salmon; the high
  // contrast ones (told apart with red-green colour blindness) paint white, yellow and orange.
  const auto make = [](const char* name, const sc::Color& glow, const sc::Color* paint) {
    auto m = sc::Material::Unlit();
    m->name = name;
    m->emission = glow;
    m->renderQueue = sc::render_queue::kOverlay + 10;
    if (paint) {
      m->color = *paint;
      m->vertexColors = false;
    }
    return m;
  };
  using Set = std::array<sc::MaterialPtr, 3>;
  static const Set standard{make("Brain", {0.35f, 0.12f, 0.2f, 1.0f}, nullptr),
                            make("Heart", {0.35f, 0.02f, 0.02f, 1.0f}, nullptr),
                            make("Lungs", {0.3f, 0.12f, 0.1f, 1.0f}, nullptr)};
  static const Set highContrast{make("Brain", {0.25f, 0.25f, 0.25f, 1.0f}, &kXRayHighContrastOrgans[0]),
                                make("Heart", {0.3f, 0.25f, 0.0f, 1.0f}, &kXRayHighContrastOrgans[1]),
                                make("Lungs", {0.3f, 0.12f, 0.0f, 1.0f}, &kXRayHighContrastOrgans[2])};
  return (HighContrastXRay() ? highContrast : standard)[static_cast<size_t>(kind)];
}

sc::MaterialPtr WeakPointMaterial() {
  static const sc::MaterialPtr m = [] {
    auto w = sc::Material::Unlit();
    w->name = "WeakPoint";
    w->emission = {0.35f, 0.14f, 0.0f, 1.0f};
    return w;
  }();
  return m;
}

// Places a child of a bone at a model-space pose.
GameObject* Attach(const std::string& name, const BoneDef& bone, GameObject* boneObject, const Vector3& position,
                   const sc::Quaternion& rotation) {
  // The blueprint gives poses in model space, so the bone's own rest pose is taken out to get a
  // local one. For a bone at (0, 1, 0) whose local Y runs forward and local Z up, a point at (0,
  // 1.5, 0) becomes (0, 0, 0.5).
  GameObject* go = GameObject::Create(name, boneObject);
  const sc::Quaternion inv = math::Inverse(bone.rotation);
  go->transform().SetLocalPosition(inv * (position - bone.position));
  go->transform().SetLocalRotation(glm::normalize(inv * rotation));
  go->SetLayer(kCreatureLayer);
  return go;
}

void AddCollider(GameObject* go, const ColliderDef& def) {
  switch (def.shape) {
    case ColliderShape::Box: go->AddComponent<sc::BoxCollider>(def.size); break;
    case ColliderShape::Sphere: go->AddComponent<sc::SphereCollider>(def.size.x); break;
    case ColliderShape::Capsule:
      // The height may not fall below the two end caps: radius 0.3 with height 0.4 is raised to
      // 0.6, which is a sphere.
      go->AddComponent<sc::CapsuleCollider>(def.size.x, std::max(def.size.y, 2.0f * def.size.x),
                                            sc::CapsuleCollider::kAxisY);
      break;
  }
}

// The brain's node name depends on the species, so without one the brain stays null while heart,
// lungs and weak points are still found. If a single-part name occurs twice, the last one visited
// wins.
void Search(GameObject* go, const SpeciesInfo* species, CreatureParts& parts) {
  const std::string& n = go->name();
  if (species && n == OrganNodeName(*species, OrganKind::Brain)) parts.brain = go;
  else if (n == "Heart") parts.heart = go;
  else if (n == "Lungs") parts.lungs = go;
  else if (n.rfind("WK_", 0) == 0) parts.weakPoints.push_back(go);
  for (sc::Transform* c : go->transform().children()) Search(&c->gameObject(), species, parts);
}

// Used by both building and finding, so an index into weakPoints means the same weak point either
// way. The order is by character, so WK_10 comes before WK_2.
void SortByName(std::vector<GameObject*>& objects) {
  std::sort(objects.begin(), objects.end(), [](GameObject* a, GameObject* b) { return a->name() < b->name(); });
}

}  // namespace

sc::MaterialPtr CreatureBodyMaterial() {
  static const sc::MaterialPtr m = [] {
    auto body = sc::Material::Lit();
    body->name = "CreatureBody";
    return body;
  }();
  return m;
}

sc::MaterialPtr CreatureXRayMaterial() {
  const auto make = [](const char* name, const sc::Color& tint) {
    auto xray = sc::Material::XRay(tint);
    xray->name = name;
    xray->renderQueue = sc::render_queue::kOverlay;  // the x-ray view's wash leaves the bodies blue
    return xray;
  };
  static const sc::MaterialPtr standard = make("CreatureXRay", sc::Material::XRay()->color);
  static const sc::MaterialPtr highContrast = make("CreatureXRayHighContrast", kXRayHighContrastBody);
  return HighContrastXRay() ? highContrast : standard;
}

CreatureParts BuildCreature(std::string_view species, GameObject* parent) {
  const CreatureBlueprint* bp = FindBlueprint(species);
  if (!bp) {
    sc::Log::Error("Creatures: unknown species '{}'", species);
    return {};
  }
  const SpeciesInfo& s = *bp->species;
  const CreatureLayout& l = bp->layout;
  sc::World& world = sc::World::current();
  // The return for an unknown species lies above this call, so a failed lookup leaves no staging
  // open.
  world.BeginStaging();

  GameObject* root = GameObject::Create(s.name, parent);
  // Creation order fixes the child indices: FindCreatureParts expects the armature at 0 and the
  // body at 1, so nothing may be created under the root before these two.
  GameObject* armature = GameObject::Create(l.armature, root);
  GameObject* body = GameObject::Create(kBodyName, root);

  std::vector<GameObject*> boneObjects;
  std::vector<sc::Transform*> bones;
  for (const BoneDef& b : l.bones) {
    // A parent must come before its children in the layout, because its object is looked up here
    // by index.
    GameObject* go = GameObject::Create(b.name, b.parent < 0 ? armature : boneObjects[static_cast<size_t>(b.parent)]);
    go->transform().SetLocalPosition(b.localPosition);
    go->transform().SetLocalRotation(b.localRotation);
    boneObjects.push_back(go);
    bones.push_back(&go->transform());
  }
  auto* skin = body->AddComponent<sc::SkinnedMeshRenderer>();
  skin->sharedMesh = bp->body;
  skin->sharedMaterials = {CreatureBodyMaterial()};
  skin->SetBones(bones);
  skin->rootBone = bones[static_cast<size_t>(l.root)];
  // Has to run after SetBones and while the bones still stand in the layout's rest pose; the
  // coarser bodies copy the result.
  skin->CaptureBindPoses();
  std::vector<sc::LOD> lods{{kBodyLodHeights[0], {skin}}};
  for (size_t i = 0; i < bp->coarseBodies.size(); ++i) {
    auto* coarse = body->AddComponent<sc::SkinnedMeshRenderer>();
    coarse->sharedMesh = bp->coarseBodies[i];
    coarse->sharedMaterials = skin->sharedMaterials;
    coarse->SetBones(bones);
    coarse->rootBone = skin->rootBone;
    coarse->bindposes = skin->bindposes;
    // Level 0 took the first height, so coarse body 0 gets 0.15 and coarse body 1 gets 0.0. The
    // blueprint may not hold more coarse bodies than there are heights left.
    lods.push_back({kBodyLodHeights[i + 1], {coarse}});
  }
  body->AddComponent<BodyLodMaterials>();
  auto* lodGroup = root->AddComponent<sc::LODGroup>();
  lodGroup->SetLODs(std::move(lods));

  for (const ColliderDef& c : bp->colliders) {
    GameObject* go = Attach(c.name, l.bones[static_cast<size_t>(c.bone)], boneObjects[static_cast<size_t>(c.bone)],
                            c.position, c.rotation);
    go->SetTag(c.tag);
    AddCollider(go, c);
  }

  CreatureParts parts;
  for (const OrganDef& o : bp->organs) {
    GameObject* go = Attach(o.name, l.bones[static_cast<size_t>(o.bone)], boneObjects[static_cast<size_t>(o.bone)],
                            o.position, o.rotation);
    go->SetTag(o.tag);
    go->AddComponent<sc::MeshRenderer>(o.mesh, OrganMaterial(o.kind));
    const Vector3& h = o.halfExtents;
    // Half extents times 2.1 give the lungs' full size plus five per cent. The other organs get a
    // sphere of 1.15 times the largest half extent, so (0.1, 0.08, 0.12) gives a radius of 0.138.
    if (o.kind == OrganKind::Lungs)
      go->AddComponent<sc::BoxCollider>(2.1f * h);
    else
      go->AddComponent<sc::SphereCollider>(1.15f * std::max({h.x, h.y, h.z}));
    go->SetActive(false);
    (o.kind == OrganKind::Brain ? parts.brain : o.kind == OrganKind::Heart ? parts.heart : parts.lungs) = go;
  }
  for (const WeakPointDef& w : bp->weakPoints) {
    // The identity rotation is in model space, so Attach cancels the bone's tilt and the node
    // lines up with the model's axes at rest.
    GameObject* go = Attach(w.name, l.bones[static_cast<size_t>(w.bone)], boneObjects[static_cast<size_t>(w.bone)],
                            w.position, math::kIdentity);
    go->SetTag(kWeakPointTag);
    go->AddComponent<sc::MeshRenderer>(w.mesh, WeakPointMaterial());
    go->AddComponent<sc::SphereCollider>(1.1f * w.radius);
    go->AddComponent<WeakPointPulse>();
    go->SetActive(false);
    parts.weakPoints.push_back(go);
  }

  SortByName(parts.weakPoints);
  GameObject* marker = GameObject::Create(kMarkerName, root);
  marker->AddComponent<sc::MiniMapMarker>()->color = {0.9f, 0.15f, 0.1f, 1.0f};

  auto* animator = root->AddComponent<sc::Animator>(bp->controller);

  parts.root = root;
  parts.armature = armature;
  parts.body = body;
  parts.skin = skin;
  parts.lods = lodGroup;
  parts.animator = animator;
  parts.marker = marker;
  parts.normalMaterial = CreatureBodyMaterial();
  parts.xrayMaterial = CreatureXRayMaterial();
  parts.species = &s;
  AddBodyController(parts);
  world.EndStaging(root);
  return parts;
}

GameObject* BuildCreatureModel(std::string_view species, GameObject* parent) {
  return BuildCreature(species, parent).root;
}

// A null root, or one with fewer than two children, gives empty parts for which valid() is false.
// The species comes from the armature's name, so the root may be renamed, and it has to be known
// before Search, which needs it for the brain.
CreatureParts FindCreatureParts(GameObject* root) {
  CreatureParts parts;
  if (!root || root->transform().childCount() < 2) return parts;
  parts.root = root;
  parts.armature = &root->transform().GetChild(0)->gameObject();
  parts.body = &root->transform().GetChild(1)->gameObject();
  // The body carries several skinned renderers; this must yield the full one, which BuildCreature
  // adds first.
  parts.skin = parts.body->GetComponent<sc::SkinnedMeshRenderer>();
  parts.lods = root->GetComponent<sc::LODGroup>();
  parts.animator = root->GetComponent<sc::Animator>();
  parts.species = SpeciesCatalogue::Default().Find(parts.armature->name());
  Search(parts.armature, parts.species, parts);
  SortByName(parts.weakPoints);
  if (sc::Transform* m = root->transform().Find(kMarkerName)) parts.marker = &m->gameObject();
  parts.normalMaterial = CreatureBodyMaterial();
  parts.xrayMaterial = CreatureXRayMaterial();
  return parts;
}

}  // namespace content
