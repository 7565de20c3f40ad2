/*
 * Turns a built dinosaur model into a controllable one. AddBodyController rescales the tree, gives
 * the body's renderers one common pair of materials, adds the controller class that fits the
 * armature and points the materials at the textures the controller has selected. Skins and eye
 * types are one-pixel images, made once per species name and held in static caches.
 */
#include "content/creatures/creature_body_controller.h"

#include <array>
#include <map>
#include <memory>
#include <string>

#include "content/audio/sound_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/creatures/anky_cs_dino.h"
#include "game/creatures/rap_cs.h"
#include "game/creatures/species_body_controller.h"

namespace content {
namespace {

using game::BodyController;

// Model units per metre under the root: the controllers' scale 0.25 is life size.
constexpr float kBodyUnitsPerMetre = 1.0f / BodyController::kLifeSizeScale;

// Channels are clamped to 0..1, scaled to 255 and rounded, so 0.72 gives 183.6 and is stored as
// 184. The clamp keeps values outside the range from wrapping in the byte. The colour's alpha is
// ignored: the pixel is opaque.
sc::ImagePtr Swatch(const sc::Color& c) {
  auto image = std::make_shared<sc::Image>(1, 1);
  const auto byte = [](float v) { return static_cast<uint8_t>(sc::math::Clamp01(v) * 255.0f + 0.5f); };
  uint8_t* p = image->pixel(0, 0);
  p[0] = byte(c.r);
  p[1] = byte(c.g);
  p[2] = byte(c.b);
  p[3] = 255;
  return image;
}

// Calls make only when the species name has no entry yet. The returned reference points into the
// map and stays valid through later insertions, since std::map does not move its elements. The
// name alone is the key, so two species objects with one name share their images.
template <class Make>
const std::vector<sc::ImagePtr>& Cached(std::map<std::string, std::vector<sc::ImagePtr>, std::less<>>& cache,
                                        const SpeciesInfo& species, Make make) {
  auto it = cache.find(species.name);
  if (it == cache.end()) it = cache.emplace(species.name, make()).first;
  return it->second;
}

void GiveRaptorSounds(game::rap_cs& rap) {
  rap.Smallstep = Sound("step_dirt");
  rap.Smallsplash = Sound("step_splash");
  rap.Swallow = Sound("swallow");
  rap.Sniff1 = Sound("sniff");
  rap.Bite = Sound("bite");
  rap.Rap1 = Sound("dino_attack");
  rap.Rap2 = Sound("roar_small");
  rap.Rap3 = Sound("chirp");
  rap.Rap4 = Sound("roar");
  rap.Rap5 = Sound("growl");
  rap.Rap6 = Sound("growl_2");
}

// The AudioSource and the Rigidbody the raptor's family needs. The controller carries the body
// (it zeroes the velocity and sets the height every frame), so gravity would only sink it into
// the ground between frames.
void AddBody(sc::GameObject* root) {
  root->AddComponent<sc::AudioSource>();
  auto* body = root->AddComponent<sc::Rigidbody>();
  body->SetFreezeRotation(true);
  body->SetUseGravity(false);
}

// AddBody runs first, so the audio source and rigidbody are already on the root when the
// controller is added. Armatures other than these two get neither here.
BodyController* AddController(const SpeciesInfo& species, sc::GameObject* root) {
  if (species.armature == "Rap") {
    AddBody(root);
    auto* rap = root->AddComponent<game::rap_cs>();
    GiveRaptorSounds(*rap);
    return rap;
  }
  if (species.armature == "Anky") {
    AddBody(root);
    return root->AddComponent<game::anky_csDino>();
  }
  return root->AddComponent<game::SpeciesBodyController>();
}

}  // namespace

const std::vector<sc::ImagePtr>& BodySkins(const SpeciesInfo& species) {
  static std::map<std::string, std::vector<sc::ImagePtr>, std::less<>> cache;
  return Cached(cache, species, [] {
    return std::vector<sc::ImagePtr>{Swatch({1.0f, 1.0f, 1.0f, 1.0f}), Swatch({0.72f, 0.82f, 0.62f, 1.0f}),
                                     Swatch({1.0f, 0.9f, 0.74f, 1.0f})};
  });
}

const std::vector<sc::ImagePtr>& EyeTypes(const SpeciesInfo& species) {
  static std::map<std::string, std::vector<sc::ImagePtr>, std::less<>> cache;
  // Entry 0 is the species' own eye colour and the irises follow it, so an EyesSkin of n above 0
  // shows kIrises[n - 1].
  return Cached(cache, species, [&species] {
    static constexpr std::array<sc::Color, 15> kIrises{{
        {0.85f, 0.55f, 0.1f, 1}, {0.95f, 0.85f, 0.15f, 1}, {0.9f, 0.4f, 0.05f, 1}, {0.75f, 0.08f, 0.05f, 1},
        {0.2f, 0.55f, 0.15f, 1}, {0.55f, 0.85f, 0.2f, 1},  {0.15f, 0.3f, 0.8f, 1},  {0.2f, 0.75f, 0.8f, 1},
        {0.5f, 0.2f, 0.7f, 1},   {0.92f, 0.9f, 0.85f, 1},  {0.45f, 0.45f, 0.45f, 1}, {0.4f, 0.25f, 0.1f, 1},
        {0.8f, 0.65f, 0.25f, 1}, {0.9f, 0.45f, 0.6f, 1},   {0.02f, 0.02f, 0.02f, 1},
    }};
    std::vector<sc::ImagePtr> eyes{Swatch(species.colors.eye)};
    for (const sc::Color& c : kIrises) eyes.push_back(Swatch(c));
    return eyes;
  });
}

void AddBodyController(CreatureParts& parts) {
  const SpeciesInfo& species = *parts.species;
  // Leaves before anything is rescaled, so an animal keeps its scales and materials untouched.
  if (!species.dinosaur) return;
  sc::GameObject* root = parts.root;
  // Only direct children are scaled, because deeper nodes inherit it. A child of scale 1 becomes 4
  // under a root of 0.25, and 4 * 0.25 = 1 keeps its size.
  for (sc::Transform* child : root->transform().children())
    child->SetLocalScale(child->localScale() * kBodyUnitsPerMetre);
  root->transform().SetLocalScale(root->transform().localScale() * BodyController::kLifeSizeScale);

  // A copy of its own, so that setting the texture below changes this model and not the material
  // CreatureBodyMaterial returned.
  auto body = std::make_shared<sc::Material>(*CreatureBodyMaterial());
  auto eyes = sc::Material::Lit();
  eyes->name = "CreatureEyes";
  // The eye vertices carry the species' eye colour as well; left on, it would mix with the chosen
  // eye type.
  eyes->vertexColors = false;
  // Every level of detail wears them (BodyLodMaterials keeps the coarser ones with the first).
  parts.body->ForEachComponent<sc::SkinnedMeshRenderer>(
      [&](sc::SkinnedMeshRenderer& level) { level.sharedMaterials = {body, eyes}; });
  parts.normalMaterial = body;

  BodyController* controller = AddController(species, root);
  controller->skin = BodySkins(species);
  controller->eyes = EyeTypes(species);
  // The materials show the chosen skins from the start, also where the controller applies none.
  body->texture = controller->skin[static_cast<size_t>(controller->BodySkin)];
  // BodySkin and EyesSkin are used as plain indices, so their starting values must be below 3 and
  // 16.
  eyes->texture = controller->eyes[static_cast<size_t>(controller->EyesSkin)];
}

BodyController* FindBodyController(sc::GameObject* root) { return root ? root->GetComponent<BodyController>() : nullptr; }

}  // namespace content
