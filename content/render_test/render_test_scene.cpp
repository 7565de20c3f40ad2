/*
 * Queues three build stages: sky and terrain, then props and creature, then cameras and interface.
 * RenderTestTerrainHeight ties them together: the terrain mesh samples it, and the props, the
 * creature and the main camera take their heights from it, so a change to the formula moves them
 * along with the ground. A layer number divides the drawing between the two cameras.
 */
#include "content/render_test/render_test_scene.h"

#include <cmath>

#include "content/render_test/daylight_sky.h"
#include "content/render_test/tail_wag.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_image.h"

namespace content {
namespace {

using sc::Color;
using sc::GameObject;
using sc::Vector3;
namespace meshes = sc::meshes;
namespace math = sc::math;

constexpr int kGroundLayer = 8;
// Used as a bit position in the culling masks: 1 << 12 = 4096.
constexpr int kWeaponLayer = 12;

// `position` is local to `parent`, or to the world when there is none. The mesh is moved into a
// shared one, and the object is returned so that callers can turn it or set its layer.
GameObject* MakeMeshObject(const char* name, sc::Mesh mesh, sc::MaterialPtr material, const Vector3& position,
                           GameObject* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(position);
  go->AddComponent<sc::MeshRenderer>(meshes::Share(std::move(mesh)), std::move(material));
  return go;
}

void BuildTerrain() {
  meshes::HeightFieldOptions o;
  o.sizeX = o.sizeZ = 240.0f;
  // Cells of 240 / 48 = 5 m. Inside a cell the ground is flat facets, so it can differ slightly
  // from the height function by which the props are placed.
  o.cellsX = o.cellsZ = 48;
  o.height = RenderTestTerrainHeight;
  o.flatShaded = true;
  o.color = [](const Vector3& p, const Vector3& n) {
    // Height picks the green: y = 0 gives the middle of the two, and the ends are reached at -6.25
    // and +6.25. The sine then varies the brightness between 0.84 and 1, and slopes darken as n.y
    // falls below 1.
    const float t = math::Clamp01(0.5f + p.y * 0.08f);
    const float shade = 0.92f + 0.08f * std::sin(p.x * 1.7f + p.z * 2.3f);
    const Color low{0.22f, 0.45f, 0.16f, 1.0f}, high{0.42f, 0.62f, 0.26f, 1.0f};
    Color c = math::Lerp(low, high, t);
    const float s = shade * (0.85f + 0.15f * n.y);
    return Color{c.r * s, c.g * s, c.b * s, 1.0f};
  };
  GameObject* ground = MakeMeshObject("Terrain", meshes::HeightField(o), sc::Material::Lit(), {0, 0, 0});
  ground->SetLayer(kGroundLayer);
}

void BuildProps() {
  // `lift` raises the object's centre above the ground: a box 1.6 high needs 0.8 to rest on it.
  // The sphere of radius 1 gets 0.9 and so sinks in by 0.1.
  const auto onGround = [](float x, float z, float lift) { return Vector3(x, RenderTestTerrainHeight(x, z) + lift, z); };
  MakeMeshObject("Box", meshes::Box({1.6f, 1.6f, 1.6f}, {0.72f, 0.33f, 0.2f, 1.0f}), sc::Material::Lit(),
                 onGround(-4.5f, 13.0f, 0.8f))
      ->transform()
      .SetRotation(math::Euler(0.0f, 30.0f, 0.0f));
  MakeMeshObject("Sphere", meshes::Sphere(1.0f, 18, 12, {0.6f, 0.6f, 0.62f, 1.0f}), sc::Material::Lit(),
                 onGround(0.5f, 15.0f, 0.9f));
  // A tree: trunk and two cones of leaves merged into one mesh.
  sc::Mesh tree = meshes::Cylinder(0.25f, 2.0f, 10, {0.42f, 0.27f, 0.14f, 1.0f});
  // The cones' offsets count from the middle of the trunk, which is 2 m high and gets a lift of 1
  // m to stand on the ground.
  meshes::Append(tree, meshes::Cone(1.4f, 2.4f, 10, {0.12f, 0.36f, 0.14f, 1.0f}), Vector3(0, 2.0f, 0));
  meshes::Append(tree, meshes::Cone(1.0f, 1.8f, 10, {0.14f, 0.42f, 0.16f, 1.0f}), Vector3(0, 3.1f, 0));
  meshes::FlatShade(tree);
  MakeMeshObject("Tree", std::move(tree), sc::Material::Lit(), onGround(5.0f, 13.0f, 1.0f));

  // The x-ray look: a translucent body with a glowing organ inside.
  GameObject* body = MakeMeshObject("XRayBody", meshes::Sphere(1.1f, 20, 14), sc::Material::XRay(),
                                    onGround(-12.0f, 20.0f, 1.4f));
  auto heart = sc::Material::Unlit({0.9f, 0.1f, 0.15f, 1.0f});
  heart->emission = {0.3f, 0.0f, 0.05f, 1.0f};
  // A child of the body, so the offset is from its centre. The heart reaches at most about 0.22 +
  // 0.35 = 0.57 from there, well inside the radius of 1.1.
  MakeMeshObject("Heart", meshes::Sphere(0.35f, 12, 8), heart, {0.2f, -0.1f, 0.0f}, body);

  GameObject* splat = GameObject::Create("BloodSplat");
  splat->transform().SetPosition(onGround(1.5f, 9.0f, 0.0f));
  const float e = 0.5f;  // lay it on the slope: world up turned onto the ground's normal
  // Central differences over 2e = 1 m. Ground rising by 0.2 along x gives (-0.2, 1, 0) before
  // normalizing, which leans away from the rise. The y part is never zero, so the vector always
  // has a length.
  const Vector3 normal = math::Normalize(Vector3(
      RenderTestTerrainHeight(1.5f - e, 9.0f) - RenderTestTerrainHeight(1.5f + e, 9.0f), 2.0f * e,
      RenderTestTerrainHeight(1.5f, 9.0f - e) - RenderTestTerrainHeight(1.5f, 9.0f + e)));
  splat->transform().SetRotation(math::FromToRotation(math::kUp, normal));
  auto* decal = splat->AddComponent<sc::Decal>();
  decal->size = {1.4f, 1.4f};
  decal->shape = sc::DecalShape::Splat;
  decal->color = {0.45f, 0.02f, 0.02f, 0.9f};

  GameObject* spray = GameObject::Create("BloodSpray");
  spray->transform().SetPosition(onGround(2.5f, 10.0f, 0.6f));
  spray->transform().SetRotation(math::Euler(-60.0f, 0.0f, 0.0f));
  auto* ps = spray->AddComponent<sc::ParticleSystem>();
  sc::ParticleSystem::ConfigureBloodSpray(*ps);
  // Set after the preset, so that these values hold and the spray keeps repeating.
  ps->loop = true;
  ps->duration = 1.0f;
}

// A four-legged body with a tail of five bones, skinned as one mesh.
void BuildCreature() {
  // The root stands 1 m above the ground because the legs, 0.9 long and centred at -0.55, end at
  // exactly -1.
  const Vector3 at(-2.5f, RenderTestTerrainHeight(-2.5f, 9.0f) + 1.0f, 9.0f);
  GameObject* root = GameObject::Create("Creature");
  root->transform().SetPosition(at);
  root->transform().SetRotation(math::Euler(0.0f, 70.0f, 0.0f));

  const Color skin{0.5f, 0.55f, 0.28f, 1.0f}, dark{0.32f, 0.36f, 0.18f, 1.0f};
  sc::Mesh body;
  meshes::Append(body, meshes::Capsule(0.45f, 1.9f, 12, 4, skin), Vector3(0.0f), math::Euler(90, 0, 0),
                 Vector3(1.0f), 0);
  meshes::Append(body, meshes::Sphere(0.36f, 12, 8, skin), Vector3(0, 0.3f, 1.05f), math::kIdentity, Vector3(1.0f), 0);
  meshes::Append(body, meshes::Box({0.3f, 0.22f, 0.4f}, dark), Vector3(0, 0.22f, 1.45f), math::kIdentity,
                 Vector3(1.0f), 0);
  for (float x : {-0.25f, 0.25f})
    for (float z : {-0.5f, 0.5f})
      meshes::Append(body, meshes::Cylinder(0.1f, 0.9f, 8, dark), Vector3(x, -0.55f, z), math::kIdentity,
                     Vector3(1.0f), 0);

  // Six joints bound five tail bones; the last one is the tip and gets no bone of its own.
  const float jointZ[6] = {-0.7f, -1.15f, -1.6f, -2.05f, -2.5f, -2.95f};
  sc::Mesh tail;
  constexpr int kPieces = 14;
  // Fourteen short pieces give the five bones enough rings of vertices to bend. Each piece starts
  // with the radius at which the one before ended, from 0.32 at the root down to 0.048 at the tip,
  // so the outline has no steps.
  for (int k = 0; k < kPieces; ++k) {
    const float z0 = -0.6f - 2.35f * static_cast<float>(k) / kPieces;
    const float z1 = -0.6f - 2.35f * static_cast<float>(k + 1) / kPieces;
    const float r0 = 0.32f * (1.0f - 0.85f * static_cast<float>(k) / kPieces);
    const float r1 = 0.32f * (1.0f - 0.85f * static_cast<float>(k + 1) / kPieces);
    meshes::Append(tail, meshes::TaperedCylinder(r0, r1, z0 - z1, 10, skin, false), Vector3(0, 0, 0.5f * (z0 + z1)),
                   math::Euler(-90, 0, 0));
  }
  std::vector<Vector3> joints;
  for (float z : jointZ) joints.emplace_back(0.0f, 0.0f, z);
  // The tail's bones start at index 1, since 0 is the body. This happens while the tail is still a
  // separate mesh, so the body's vertices keep their binding to bone 0.
  meshes::SkinAlongChain(tail, joints, 1, 0.3f);
  meshes::Append(body, tail);
  meshes::FlatShade(body);

  GameObject* bodyBone = GameObject::Create("Body", root);
  std::vector<sc::Transform*> bones{&bodyBone->transform()};
  GameObject* parent = bodyBone;
  for (int i = 0; i < 5; ++i) {
    GameObject* bone = GameObject::Create("Tail" + std::to_string(i + 1), parent);
    // jointZ is measured from the body, but a bone is placed relative to its parent, hence the
    // difference: -0.7 for the first bone, then -1.15 + 0.7 = -0.45 for the second.
    bone->transform().SetLocalPosition({0, 0, jointZ[i] - (i ? jointZ[i - 1] : 0.0f)});
    bones.push_back(&bone->transform());
    parent = bone;
  }
  auto* smr = root->AddComponent<sc::SkinnedMeshRenderer>();
  smr->sharedMesh = meshes::Share(std::move(body));
  smr->sharedMaterials.push_back(sc::Material::Lit());
  smr->SetBones(bones);
  smr->rootBone = bones[0];
  // Captured once every bone is in place and the tail is straight, the shape in which the mesh was
  // modelled.
  smr->CaptureBindPoses();
  auto* wag = root->AddComponent<TailWag>();
  // Leaves out the body bone, which would otherwise swing the whole creature.
  wag->bones.assign(bones.begin() + 1, bones.end());
}

void BuildCameras() {
  const Vector3 eye(0.0f, RenderTestTerrainHeight(0.0f, -2.0f) + 2.6f, -2.0f);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition(eye);
  cam->transform().SetRotation(math::Euler(8.0f, 0.0f, 0.0f));
  auto* main = cam->AddComponent<sc::Camera>();
  main->fieldOfView = 60.0f;
  main->farClipPlane = 400.0f;
  // Without this the gun would be drawn by both cameras.
  main->cullingMask &= ~(1u << kWeaponLayer);

  // The weapon view: drawn after the main camera, clearing depth only.
  GameObject* weaponCam = GameObject::Create("Weapon Camera", cam);
  auto* weapon = weaponCam->AddComponent<sc::Camera>();
  weapon->depth = 1.0f;
  // Keeps the main camera's picture but drops its depth, so near ground can't hide the gun.
  weapon->clearFlags = sc::CameraClearFlags::Depth;
  weapon->cullingMask = 1u << kWeaponLayer;
  weapon->nearClipPlane = 0.05f;
  weapon->fieldOfView = 50.0f;
  GameObject* gun = MakeMeshObject("Weapon", meshes::Box({0.07f, 0.07f, 0.5f}, Color::White()),
                                   sc::Material::Unlit(RenderTestLayout::kWeaponColor), {0.4f, -0.3f, 1.2f},
                                   weaponCam);
  // This layer is what shows the gun to the weapon camera and hides it from the main one.
  gun->SetLayer(kWeaponLayer);
}

void BuildInterface() {
  using L = RenderTestLayout;
  sc::Canvas* canvas = sc::UiFactory::CreateCanvas("HUD", 0);
  GameObject* root = &canvas->gameObject();
  // Anchor and pivot are both the lower left corner, so a layout rect can be used as it is. All
  // three pieces hang on the canvas rather than on the panel and so share one origin.
  const auto place = [](const sc::UiRect& r) {
    return sc::UiPlacement::At({0, 0}, {r.x, r.y}, {r.width, r.height}, {0, 0});
  };
  sc::UiFactory::CreateImage("Panel", root, place(L::kPanel), L::kPanelColor);
  sc::UiFactory::CreateImage("Marker", root, place(L::kMarker), L::kMarkerColor);
  sc::Text* text = sc::UiFactory::CreateText("Caption", root, place(L::kText), L::kCaption, 64.0f);
  text->color = L::kTextColor;
  text->bold = true;
  text->alignment = sc::TextAnchor::MiddleCenter;
}

}  // namespace

// The waves stay within 2.2 + 1.1 = 3.3 either way, and the last term tilts the land gently
// upwards along z, by 2.4 at z = 120. It depends on nothing but x and z, so every caller gets the
// same ground.
float RenderTestTerrainHeight(float x, float z) {
  return 2.2f * std::sin(x * 0.045f) * std::cos(z * 0.038f) + 1.1f * std::sin(x * 0.11f + z * 0.07f) +
         0.02f * z;
}

void BuildRenderTestScene(sc::SceneBuild& build) {
  build.Stage([] {
    BuildDaylightSky(30.0f, 160.0f);
    BuildTerrain();
  });
  build.Stage([] {
    BuildProps();
    BuildCreature();
  });
  build.Stage([] {
    BuildCameras();
    BuildInterface();
  });
}

}  // namespace content
