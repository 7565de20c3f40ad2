/*
 * Builds the menu's scenery from generated meshes: sky and fog, terrain, trees, two dark creatures
 * and two cameras. BuildMenuBackdrop runs the steps and returns the cameras and the gun stage.
 * MenuTerrainHeight is the one source of ground height, so the terrain, trees and creatures agree;
 * it takes z in the terrain's own frame, which is world z minus 150. Each creature has child
 * objects named "Neck" and "Tail", and the clips of IdleController turn them by those names.
 */
#include "content/menu/menu_backdrop.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/hud/levelobjectanima.h"

namespace content {

namespace {

namespace meshes = sc::meshes;
namespace math = sc::math;
using sc::Color;
using sc::GameObject;
using sc::Vector3;

constexpr Color kSilhouette{0.10f, 0.12f, 0.11f, 1.0f};
constexpr Vector3 kEye{0.0f, 9.0f, -38.0f};
// Far below the hills, where nothing else stands: the gun camera's own little stage.
constexpr Vector3 kGunCameraAt{0.0f, -400.0f, 0.0f};
// The gun stage stands this far ahead of the gun camera, so it must stay between that camera's
// clip planes, 0.1 and 20.
constexpr float kGunDistance = 1.9f;

// Takes the mesh by value and moves it into a shared one, so callers with a large mesh hand it
// over with std::move and must not use it afterwards.
GameObject* MeshObject(const char* name, sc::Mesh mesh, GameObject* parent, Vector3 at = Vector3(0.0f),
                       sc::MaterialPtr material = sc::Material::Lit()) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  go->AddComponent<sc::MeshRenderer>(meshes::Share(std::move(mesh)), std::move(material));
  return go;
}

void BuildSky() {
  // Must come before the assignments below, which it would otherwise undo.
  sc::RenderSettings::Reset();
  sc::RenderSettings::ambientLight = {0.5f, 0.46f, 0.44f, 1.0f};
  sc::RenderSettings::skyTopColor = {0.20f, 0.30f, 0.52f, 1.0f};
  sc::RenderSettings::skyHorizonColor = {0.96f, 0.70f, 0.46f, 1.0f};
  sc::RenderSettings::skyGroundColor = {0.35f, 0.30f, 0.26f, 1.0f};
  sc::RenderSettings::fog = true;
  sc::RenderSettings::fogColor = {0.86f, 0.66f, 0.50f, 1.0f};
  sc::RenderSettings::fogMode = sc::FogMode::Linear;
  // Linear between the two distances: the ridge straight ahead, at z 60 seen from z -38, is 98
  // away and gets (98 - 50) / 370, about 13 % fog.
  sc::RenderSettings::fogStartDistance = 50.0f;
  sc::RenderSettings::fogEndDistance = 420.0f;

  GameObject* sun = GameObject::Create("Directional Light");
  sun->transform().SetRotation(math::Euler(32.0f, 55.0f, 0.0f));
  auto* light = sun->AddComponent<sc::Light>();
  light->color = {1.0f, 0.88f, 0.72f, 1.0f};
  light->intensity = 1.05f;
}

void BuildTerrain() {
  meshes::HeightFieldOptions o;
  o.sizeX = 700.0f;
  o.sizeZ = 600.0f;
  // 700 / 70 and 600 / 60 both give cells of 10 units, coarse enough for flat shading to show the
  // facets.
  o.cellsX = 70;
  o.cellsZ = 60;
  o.height = MenuTerrainHeight;
  o.flatShaded = true;
  // The green goes from the low to the high tone up to a height of 30. Where the normal's y is
  // below 0.8, a slope steeper than about 37 degrees, 60 % rock is mixed in. The sine then varies
  // the brightness between 0.84 and 1.
  o.color = [](const Vector3& p, const Vector3& n) {
    const Color low{0.20f, 0.36f, 0.16f, 1.0f}, high{0.42f, 0.50f, 0.24f, 1.0f}, rock{0.45f, 0.40f, 0.34f, 1.0f};
    Color c = math::Lerp(low, high, math::Clamp01(p.y / 30.0f));
    if (n.y < 0.8f) c = math::Lerp(c, rock, 0.6f);
    const float shade = 0.92f + 0.08f * std::sin(p.x * 0.9f + p.z * 1.3f);
    return Color{c.r * shade, c.g * shade, c.b * shade, 1.0f};
  };
  MeshObject("Terrain", meshes::HeightField(o), nullptr, {0, 0, 150.0f})->SetLayer(8);
}

// Pine trees in one mesh, scattered by a fixed sequence so every visit looks the same.
void BuildTrees() {
  sc::Mesh forest;
  // A linear congruential generator. Unsigned arithmetic wraps by definition, so the sequence is
  // the same on each platform. The upper 24 bits divided by 2^24 fit a float exactly and stay
  // below 1.
  uint32_t seed = 12345u;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 140; ++i) {
    const float x = -260.0f + 520.0f * next();
    const float z = -10.0f + 300.0f * next();
    // A skipped tree has used two numbers and a planted one uses five, so changing this test or
    // adding a call to next() moves the trees that follow.
    if (std::abs(x) < 45.0f && z < 70.0f) continue;  // keep the view to the ridge open
    const float size = 0.7f + 0.8f * next();
    // Braces evaluate from left to right, so red takes its number before green with any compiler.
    const Color leaf{0.10f + 0.05f * next(), 0.26f + 0.08f * next(), 0.12f, 1.0f};
    sc::Mesh tree = meshes::Cylinder(0.35f * size, 2.5f * size, 6, {0.30f, 0.20f, 0.12f, 1.0f});
    meshes::Append(tree, meshes::Cone(2.4f * size, 4.5f * size, 7, leaf), Vector3(0, 2.6f * size, 0));
    meshes::Append(tree, meshes::Cone(1.7f * size, 3.6f * size, 7, leaf), Vector3(0, 4.8f * size, 0));
    // The trunk is centred on its origin and 2.5 * size tall; raising it by 1.2 * size leaves its
    // foot 0.05 * size in the ground, which hides the joint.
    meshes::Append(forest, tree, Vector3(x, MenuTerrainHeight(x, z - 150.0f) + 1.2f * size, z));
  }
  // Shaded once, after merging. The vertices already hold world positions, so the object itself
  // stays at the origin.
  meshes::FlatShade(forest);
  MeshObject("Trees", std::move(forest), nullptr);
}

// A looping idle: the neck bobs (variant 0) or looks slowly around (variant 1); the tail sways.
std::shared_ptr<sc::AnimatorController> IdleController(const char* name, float neckPitch, float neckYaw) {
  // Both clips are in each controller, and AnimCount picks one: 0 for Graze, 1 for Look, with a
  // blend of 0.3.
  auto c = std::make_shared<sc::AnimatorController>(name);
  c->AddInt("AnimCount");
  sc::ClipPtr graze =
      sc::ClipBuilder(std::string(name) + "|Graze", 4.0f)
          .Loop()
          .SampledEuler("Neck", 9,
                        [neckPitch](float u) {
                          // Half of (1 - cos) runs 0, 1, 0 over the loop. With a neckPitch of -8
                          // the neck is at -4 after a quarter, -8 at the middle and back at 0 at
                          // the end, so the loop joins smoothly.
                          return Vector3(neckPitch * 0.5f * (1.0f - std::cos(u * 2.0f * math::kPi)), 0, 0);
                        })
          .SampledEuler("Tail", 9, [](float u) { return Vector3(0, 6.0f * std::sin(u * 2.0f * math::kPi), 0); })
          .Build();
  // The neck turns once to each side per loop while the tail, with twice the frequency, sways
  // twice. Both sines are 0 at the ends, so the loop has no jump.
  sc::ClipPtr look =
      sc::ClipBuilder(std::string(name) + "|Look", 7.0f)
          .Loop()
          .SampledEuler("Neck", 15,
                        [neckYaw](float u) { return Vector3(-6.0f, neckYaw * std::sin(u * 2.0f * math::kPi), 0); })
          .SampledEuler("Tail", 15, [](float u) { return Vector3(0, 9.0f * std::sin(u * 4.0f * math::kPi), 0); })
          .Build();
  c->AddState("Graze", graze);
  c->AddState("Look", look);
  c->AddAnyStateTransition("Graze").Equals("AnimCount", 0).Duration(0.3f);
  c->AddAnyStateTransition("Look").Equals("AnimCount", 1).Duration(0.3f);
  return c;
}

// Called last in each builder, when the "Neck" and "Tail" children the clips refer to exist.
void Animate(GameObject* creature, std::shared_ptr<sc::AnimatorController> controller, int variant) {
  creature->AddComponent<sc::Animator>(std::move(controller));
  creature->AddComponent<game::levelobjectanima>()->animnum = variant;
}

// A tapered limb from a to b (the builders centre their shapes, so it is placed at the middle).
void Limb(sc::Mesh& mesh, Vector3 a, Vector3 b, float ra, float rb) {
  // The points a and b must differ: a length of zero would make the division below meaningless.
  const Vector3 d = b - a;
  const float length = glm::length(d);
  meshes::Append(mesh, meshes::TaperedCylinder(ra, rb, length, 8, kSilhouette), (a + b) * 0.5f,
                 math::FromToRotation(math::kUp, d / length));
  // A ball closes the end at b and fills the bend where the next limb starts. The end at a gets
  // none.
  meshes::Append(mesh, meshes::Sphere(rb, 8, 6, kSilhouette), b, math::kIdentity);
}

GameObject* Part(const char* name, sc::Mesh mesh, GameObject* parent, Vector3 at) {
  meshes::FlatShade(mesh);
  GameObject* go = MeshObject(name, std::move(mesh), parent);
  go->transform().SetLocalPosition(at);
  return go;
}

// A tyrannosaur, 12 m long, facing +Z: body and legs, a neck carrying the head, a long tail.
void BuildRex(Vector3 at, float yaw) {
  GameObject* rex = GameObject::Create("BackdropRex");
  rex->transform().SetPosition(at);
  rex->transform().SetRotation(math::Euler(0, yaw, 0));
  rex->transform().SetLocalScale(Vector3(1.5f));
  sc::Mesh body;
  Limb(body, {0, 4.0f, -2.4f}, {0, 4.7f, 2.0f}, 1.5f, 1.3f);
  // Limb rounds only its far end, so the hips need a ball of their own.
  meshes::Append(body, meshes::Sphere(1.5f, 10, 8, kSilhouette), Vector3(0, 4.0f, -2.4f), math::kIdentity);
  // One pass per side, mirrored through the sign of x. The thigh ends exactly where the shin
  // begins, so the two must be moved together.
  for (float x : {0.9f, -0.9f}) {
    Limb(body, {x, 3.9f, -0.6f}, {x, 2.2f, 0.3f}, 0.95f, 0.55f);
    Limb(body, {x, 2.2f, 0.3f}, {x, 0.45f, -0.5f}, 0.5f, 0.32f);
    meshes::Append(body, meshes::Box({0.8f, 0.4f, 1.5f}, kSilhouette), Vector3(x, 0.25f, 0.0f), math::kIdentity);
    Limb(body, {x * 0.7f, 4.0f, 2.0f}, {x * 0.7f, 3.3f, 2.6f}, 0.22f, 0.15f);
  }
  Part("Body", std::move(body), rex, Vector3(0.0f));

  // An empty pivot at the base of the neck. The mesh hangs from it with its own origin there, so
  // turning the pivot swings the neck and head as one piece.
  GameObject* neck = GameObject::Create("Neck", rex);
  neck->transform().SetLocalPosition({0, 4.9f, 2.0f});
  sc::Mesh head;
  Limb(head, {0, 0, 0}, {0, 1.1f, 1.3f}, 1.05f, 0.8f);
  meshes::Append(head, meshes::Box({1.3f, 1.3f, 2.8f}, kSilhouette), Vector3(0, 1.5f, 2.4f), math::Euler(8, 0, 0));
  meshes::Append(head, meshes::Box({1.0f, 0.45f, 2.2f}, kSilhouette), Vector3(0, 0.75f, 2.3f), math::Euler(16, 0, 0));
  Part("Head", std::move(head), neck, Vector3(0.0f));

  GameObject* tail = GameObject::Create("Tail", rex);
  // The pivot lies inside the hip ball, which keeps the root of the tail covered while it sways.
  tail->transform().SetLocalPosition({0, 4.1f, -2.6f});
  sc::Mesh tailMesh;
  Limb(tailMesh, {0, 0, 0}, {0, -0.4f, -3.6f}, 1.3f, 0.6f);
  Limb(tailMesh, {0, -0.4f, -3.6f}, {0, -0.9f, -7.2f}, 0.6f, 0.1f);
  Part("TailMesh", std::move(tailMesh), tail, Vector3(0.0f));
  // Variant 1 is Look, so the neck turns up to 22 degrees each way; the pitch of 14 matters only
  // to Graze.
  Animate(rex, IdleController("BackdropRex", 14.0f, 22.0f), 1);
}

// A long-necked sauropod further back, facing +Z.
void BuildSauropod(Vector3 at, float yaw) {
  GameObject* sauropod = GameObject::Create("BackdropSauropod");
  sauropod->transform().SetPosition(at);
  sauropod->transform().SetRotation(math::Euler(0, yaw, 0));
  sauropod->transform().SetLocalScale(Vector3(1.3f));
  sc::Mesh body;
  Limb(body, {0, 6.3f, -3.2f}, {0, 6.9f, 3.0f}, 2.5f, 2.2f);
  meshes::Append(body, meshes::Sphere(2.5f, 10, 8, kSilhouette), Vector3(0, 6.3f, -3.2f), math::kIdentity);
  // Each pass makes a front and a hind leg on one side, four in all.
  for (float x : {1.4f, -1.4f}) {
    Limb(body, {x, 5.5f, 2.4f}, {x, 0.4f, 2.7f}, 0.85f, 0.7f);
    Limb(body, {x, 5.5f, -2.6f}, {x, 0.4f, -2.6f}, 0.95f, 0.75f);
  }
  Part("Body", std::move(body), sauropod, Vector3(0.0f));

  GameObject* neck = GameObject::Create("Neck", sauropod);
  neck->transform().SetLocalPosition({0, 7.6f, 3.4f});
  sc::Mesh neckMesh;
  Limb(neckMesh, {0, 0, 0}, {0, 5.0f, 2.6f}, 1.3f, 0.75f);
  Limb(neckMesh, {0, 5.0f, 2.6f}, {0, 8.6f, 4.4f}, 0.75f, 0.5f);
  meshes::Append(neckMesh, meshes::Box({0.9f, 0.8f, 1.9f}, kSilhouette), Vector3(0, 8.7f, 5.2f), math::Euler(10, 0, 0));
  Part("NeckMesh", std::move(neckMesh), neck, Vector3(0.0f));

  GameObject* tail = GameObject::Create("Tail", sauropod);
  tail->transform().SetLocalPosition({0, 6.6f, -4.0f});
  sc::Mesh tailMesh;
  Limb(tailMesh, {0, 0, 0}, {0, -1.6f, -5.5f}, 1.6f, 0.6f);
  Limb(tailMesh, {0, -1.6f, -5.5f}, {0, -3.0f, -11.0f}, 0.6f, 0.1f);
  Part("TailMesh", std::move(tailMesh), tail, Vector3(0.0f));
  // Variant 0 is Graze, so here the pitch of -8 counts and the yaw of 10 does not.
  Animate(sauropod, IdleController("BackdropSauropod", -8.0f, 10.0f), 0);
}

sc::Camera* BuildMainCamera() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition(kEye);
  cam->transform().SetRotation(math::Euler(-3.0f, 0.0f, 0.0f));
  auto* camera = cam->AddComponent<sc::Camera>();
  camera->fieldOfView = 50.0f;
  // The terrain ends at world z 450, 488 ahead of the eye: inside this distance, so it isn't cut
  // off, and beyond the fog's end at 420, so its edge doesn't show.
  camera->farClipPlane = 700.0f;
  // Clears only the gun layer's bit and leaves the other layers as they were.
  camera->cullingMask &= ~(1u << kGunDisplayLayer);
  return camera;
}

}  // namespace

// The ridge peaks at terrain z -90 (world 60) with a height between 8.4 and 14, and falls to about
// a third some 26 units to either side. Behind terrain z -60 the ground climbs 1 in 4, so z 140
// adds 50; the max keeps that slope from pulling the foreground down.
float MenuTerrainHeight(float x, float z) {
  // Gentle foreground, a ridge some 60 m out, higher hills fading into the fog behind.
  const float ridge = 14.0f * std::exp(-((z + 90.0f) * (z + 90.0f)) / 700.0f) * (0.8f + 0.2f * std::sin(x * 0.03f));
  const float far = std::max(0.0f, z + 60.0f) * 0.25f;
  return ridge + far + 4.0f * std::sin(x * 0.021f) * std::cos(z * 0.017f) + 1.6f * std::sin(x * 0.07f + z * 0.05f);
}

MenuBackdrop BuildMenuBackdrop() {
  MenuBackdrop out;
  BuildSky();
  BuildTerrain();
  BuildTrees();
  // The terrain is centred 150 m out: world z = terrain z + 150.
  const auto ground = [](float x, float z) { return Vector3(x, MenuTerrainHeight(x, z - 150.0f), z); };
  // World z 62 is terrain z -88, almost the crest of the ridge, so this creature stands out
  // against the sky.
  BuildRex(ground(-46.0f, 62.0f), 75.0f);
  BuildSauropod(ground(62.0f, 112.0f), 65.0f);
  out.camera = BuildMainCamera();

  GameObject* gunCam = GameObject::Create("Gun Camera");
  gunCam->transform().SetPosition(kGunCameraAt);
  auto* gun = gunCam->AddComponent<sc::Camera>();
  // Drawn after the main camera. Clearing only the depth keeps the picture already there but
  // forgets its distances, so the hills can't cover a gun.
  gun->depth = 1.0f;
  gun->clearFlags = sc::CameraClearFlags::Depth;
  gun->cullingMask = 1u << kGunDisplayLayer;
  gun->fieldOfView = 30.0f;
  gun->nearClipPlane = 0.1f;
  gun->farClipPlane = 20.0f;
  out.gunCamera = gun;
  out.gunStage = GameObject::Create("GunStage");
  out.gunStage->transform().SetPosition(kGunCameraAt + Vector3(0.0f, 0.05f, kGunDistance));
  return out;
}

}  // namespace content
