/*
 * Sets up the creature viewer in two stages: sky and ground first, then the row of creatures and
 * the camera that watches them. BuildCreatures returns the roots in row order and BuildCamera
 * takes that same list as its targets, so the creatures have to exist before the camera. A species
 * that yields no model is left out of the list.
 */
#include "content/viewer/viewer_scene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/creatures/creature_body_controller.h"
#include "content/creatures/creature_model.h"
#include "content/render_test/daylight_sky.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "game/creatures/body_controller.h"
#include "game/creatures/cam_cs.h"

namespace content {
namespace {

using sc::Color;
using sc::GameObject;
using sc::Vector3;
namespace meshes = sc::meshes;
namespace math = sc::math;

constexpr int kGroundLayer = 8;
constexpr float kGroundSize = 600.0f;
constexpr float kGroundCell = 4.0f;  // the ground's two-tone squares, metres
constexpr float kRowGap = 4.0f;      // metres between neighbours, beyond their half lengths

// A flat grass field in two tones, its top at height 0, solid to the body controllers' rays.
void BuildGround() {
  meshes::HeightFieldOptions o;
  o.sizeX = o.sizeZ = kGroundSize;
  o.cellsX = o.cellsZ = static_cast<int>(kGroundSize / kGroundCell);
  o.flatShaded = true;
  o.color = [](const Vector3& p, const Vector3&) {
    // Floor rather than a plain cast keeps the squares alternating across zero: x = -1 gives cell
    // -1 and x = 1 gives cell 0, where a cast would put both in cell 0.
    const int cell = static_cast<int>(std::floor(p.x / kGroundCell)) + static_cast<int>(std::floor(p.z / kGroundCell));
    return cell & 1 ? Color{0.33f, 0.52f, 0.22f, 1.0f} : Color{0.36f, 0.56f, 0.24f, 1.0f};
  };
  GameObject* ground = GameObject::Create("Ground");
  ground->SetLayer(kGroundLayer);
  ground->AddComponent<sc::MeshRenderer>(meshes::Share(meshes::HeightField(o)), sc::Material::Lit());
  // The box is 2 high and centred at -1, so it spans -2 to 0 and its top lies at height 0.
  ground->AddComponent<sc::BoxCollider>(Vector3(kGroundSize, 2.0f, kGroundSize), Vector3(0.0f, -1.0f, 0.0f));
}

// The dinosaurs in a row along +X, the first at the origin; the first follows the keys.
std::vector<GameObject*> BuildCreatures() {
  std::vector<GameObject*> roots;
  float x = 0.0f, lastHalf = 0.0f;
  for (std::string_view species : kViewerSpecies) {
    const SpeciesInfo* info = SpeciesCatalogue::Default().Find(species);
    const float half = info ? 0.5f * std::max(info->length, info->wingspan) : 1.0f;
    // Half sizes of 3 and 5 put the two centres 3 + 5 + 4 = 12 apart; x stays 0 until a creature
    // has been built.
    if (!roots.empty()) x += lastHalf + half + kRowGap;
    lastHalf = half;
    GameObject* root = BuildCreatureModel(species);
    if (!root) continue;
    root->transform().SetPosition({x, 0.0f, 0.0f});
    root->transform().SetRotation(math::Euler(0.0f, kViewerFacing, 0.0f));
    // Tested before the push below, so the list is still empty for the first creature built,
    // whichever species that is.
    if (game::BodyController* body = FindBodyController(root)) body->AI = !roots.empty();
    roots.push_back(root);
  }
  return roots;
}

void BuildCamera(const std::vector<GameObject*>& creatures) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<sc::Camera>();
  camera->fieldOfView = 60.0f;
  camera->nearClipPlane = 0.1f;
  camera->farClipPlane = 600.0f;
  auto* viewer = cam->AddComponent<game::cam_cs>();
  viewer->target.assign(creatures.begin(), creatures.end());
}

}  // namespace

void BuildViewerScene(sc::SceneBuild& build) {
  build.Stage([] {
    BuildDaylightSky(60.0f, 280.0f);
    BuildGround();
  });
  build.Stage([] { BuildCamera(BuildCreatures()); });
}

}  // namespace content
