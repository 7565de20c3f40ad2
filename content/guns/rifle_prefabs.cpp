/*
 * Builds the short-lived objects a shot produces. The three prefab functions each wrap a builder
 * that makes a fresh object tree with its components; AddMuzzleEffects instead adds two particle
 * systems straight under an existing muzzle. Shells and bullets draw from meshes that are made
 * once and then shared. The bullet's builder also hands its child objects to BulletControl.
 */
#include "content/guns/rifle_prefabs.h"

#include "content/guns/model_shapes.h"
#include "content/guns/rifle_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/decal.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/weapons/bullet_control.h"

namespace content {
namespace {

using sc::Color;
using sc::Vector3;

const Color kBrass{0.85f, 0.66f, 0.3f, 1.0f};
const Color kCopper{0.78f, 0.45f, 0.25f, 1.0f};

constexpr float kShellMass = 0.6f;         // heavy enough that the eject push stays a flick
constexpr float kShellTinkleDelay = 0.45f;  // about when it lands

// The static is filled on the first call and every later shell reuses it, so the mesh must not be
// altered afterwards. Three tubes make body, shoulder and neck, 0.056 long in all.
sc::MeshPtr ShellMesh() {
  static const sc::MeshPtr mesh = [] {
    sc::Mesh m;
    shapes::Tube(m, {0, 0, -0.028f}, {0, 0, 0.012f}, 0.0065f, 0.0065f, 8, kBrass);
    shapes::Tube(m, {0, 0, 0.012f}, {0, 0, 0.02f}, 0.0065f, 0.0042f, 8, kBrass);
    shapes::Tube(m, {0, 0, 0.02f}, {0, 0, 0.028f}, 0.0042f, 0.0042f, 8, kBrass);
    return shapes::Finish(std::move(m), "SpentShell");
  }();
  return mesh;
}

sc::MeshPtr BulletMesh() {
  static const sc::MeshPtr mesh = [] {
    sc::Mesh m;  // along +Y (the bullet's model is turned so Y points along its flight)
    shapes::Tube(m, {0, -0.03f, 0}, {0, 0.012f, 0}, 0.0065f, 0.0065f, 10, kCopper);
    shapes::Tube(m, {0, 0.012f, 0}, {0, 0.035f, 0}, 0.0065f, 0.0016f, 10, kCopper);
    return shapes::Finish(std::move(m), "Bullet");
  }();
  return mesh;
}

// Each effect gets an object of its own, so it can be turned, placed or handed over separately
// from its siblings.
sc::ParticleSystem* Particles(const char* name, sc::GameObject* parent, int layer) {
  sc::GameObject* obj = sc::GameObject::Create(name, parent);
  obj->SetLayer(layer);
  return obj->AddComponent<sc::ParticleSystem>();
}

}  // namespace

sc::Prefab SpentShellPrefab(const GunSounds& sounds, int modelLayer) {
  // An owned copy is captured because the builder can run after the sounds argument is gone; a
  // captured reference would dangle.
  const std::string tinkle = sounds.shell;
  return sc::Prefab("SpentShell", [tinkle, modelLayer] {
    sc::GameObject* shell = sc::GameObject::Create("SpentShell");
    shell->SetLayer(sc::layers::kIgnoreRaycast);
    // Matches ShellMesh: twice the 0.0065 radius across and 0.056 along z, so a change to the mesh
    // needs one here.
    shell->AddComponent<sc::BoxCollider>(Vector3(0.013f, 0.013f, 0.056f));
    auto* body = shell->AddComponent<sc::Rigidbody>();
    body->SetMass(kShellMass);
    body->SetAngularDrag(0.8f);
    sc::GameObject* model = sc::GameObject::Create("ShellModel", shell);
    model->SetLayer(modelLayer);
    model->AddComponent<sc::MeshRenderer>(ShellMesh(), sc::Material::Lit());
    auto* sound = shell->AddComponent<sc::AudioSource>(GunSound(tinkle));
    sound->SetVolume(0.6f);
    // Play is called by name after 0.45 s, well inside the 3 s before the shell is destroyed, so
    // the sound has time to start.
    sound->Invoke("Play", kShellTinkleDelay);
    sc::Destroy(shell, kShellLifetime);
    return shell;
  });
}

sc::Prefab SniperBulletPrefab() {
  return sc::Prefab("SniperBullet", [] {
    sc::GameObject* bullet = sc::GameObject::Create("SniperBullet");
    auto* control = bullet->AddComponent<game::BulletControl>();

    sc::GameObject* model = sc::GameObject::Create("BulletModel", bullet);
    model->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // its +Y along the flight (+Z)
    model->AddComponent<sc::MeshRenderer>(BulletMesh(), sc::Material::Lit());
    // BulletControl gets the model, trail, fire tail and blood as objects rather than components;
    // a new effect has to be handed over in the same way.
    control->_bulletMesh = model;

    sc::ParticleSystem* trail = Particles("Trail", bullet, 0);
    trail->loop = true;
    // At 90 a second and at most 0.45 s of life, about 40 puffs exist at once.
    trail->rateOverTime = 90.0f;
    trail->startLifetime = {0.25f, 0.45f};
    trail->startSpeed = {0.0f, 0.05f};
    trail->startSize = {0.008f, 0.016f};
    trail->endSizeScale = 3.5f;
    trail->startColor = {0.9f, 0.9f, 0.92f, 0.55f};
    trail->endColor = {0.9f, 0.9f, 0.92f, 0.0f};
    trail->shape = sc::ParticleShape::Sphere;
    trail->randomSeed = 7;
    control->_gParticeObj = &trail->gameObject();

    sc::ParticleSystem* fire = Particles("FireTail", bullet, 0);
    fire->loop = true;
    fire->rateOverTime = 70.0f;
    fire->startLifetime = {0.05f, 0.1f};
    fire->startSpeed = {0.0f, 0.1f};
    fire->startSize = {0.012f, 0.022f};
    fire->startColor = {1.0f, 0.62f, 0.22f, 0.9f};
    fire->endColor = {1.0f, 0.2f, 0.02f, 0.0f};
    fire->shape = sc::ParticleShape::Sphere;
    fire->randomSeed = 11;
    control->mg_FireTail = &fire->gameObject();

    sc::ParticleSystem* blood = Particles("BloodBurst", bullet, 0);
    sc::ParticleSystem::ConfigureBloodSpray(*blood);
    blood->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});  // back out of the wound
    control->mg_BldParticle = &blood->gameObject();
    return bullet;
  });
}

sc::Prefab BulletHolePrefab() {
  return sc::Prefab("BulletHole", [] {
    sc::GameObject* hole = sc::GameObject::Create("BulletHole");
    auto* decal = hole->AddComponent<sc::Decal>();
    decal->shape = sc::DecalShape::Hole;
    decal->size = {0.09f, 0.09f};
    return hole;
  });
}

void AddMuzzleEffects(sc::GameObject* muzzle, int layer) {
  sc::ParticleSystem* flash = Particles("Flash", muzzle, layer);
  // With no play on waking and a rate of zero, flash and smoke emit nothing by themselves; the
  // firing code has to ask for each burst.
  flash->playOnAwake = false;
  flash->rateOverTime = 0.0f;
  flash->startLifetime = {0.04f, 0.07f};
  flash->startSpeed = {0.0f, 0.3f};
  flash->startSize = {0.06f, 0.1f};
  flash->startColor = {1.0f, 0.86f, 0.55f, 1.0f};
  flash->endColor = {1.0f, 0.45f, 0.1f, 0.0f};
  flash->coneAngle = 8.0f;
  flash->randomSeed = 3;

  sc::ParticleSystem* smoke = Particles("Smoke", muzzle, layer);
  smoke->playOnAwake = false;
  smoke->rateOverTime = 0.0f;
  // Faint and drifting ahead: in scope view it shows just under the reticle.
  smoke->startLifetime = {0.5f, 0.7f};
  smoke->startSpeed = {0.3f, 0.6f};
  smoke->startSize = {0.02f, 0.03f};
  smoke->endSizeScale = 2.5f;
  smoke->startColor = {0.75f, 0.74f, 0.72f, 0.25f};
  smoke->endColor = {0.75f, 0.74f, 0.72f, 0.0f};
  // Negative gravity makes the smoke rise slowly, while the drag below takes the forward speed off
  // it.
  smoke->gravityModifier = -0.03f;
  smoke->drag = 1.5f;
  smoke->coneAngle = 15.0f;
  smoke->randomSeed = 5;
}

}  // namespace content
