#pragma once
// The low-poly, vertex-coloured model of an assault rifle, built from its catalogue entry:
// receiver (with rail and charging handle), barrel (with handguard, muzzle device and foregrip),
// stock, pistol grip, magazine (straight or curved) and sight as separate parts, so the rifle can
// hide them and drop the magazine during a reload. A bullpup puts the magazine behind the grip.
//
// Model space: the rifle object's origin, so that in the aim pose (AssaultRigPoses::kAim) the
// sight's line lies on the view's line; the rear of the sight is at z = 0. +Z along the barrel,
// +Y up, +X right; metres.
#include <vector>

#include "content/guns/gun_catalogue.h"
#include "content/guns/rifle_model.h"
#include "engine/render/mesh.h"

namespace sc {
class GameObject;
}

namespace content {

struct AssaultMeshes {
  sc::MeshPtr receiver, barrel, stock, grip, magazine, sight;  // magazine and sight about their own origins
  sc::Vector3 sightLine{0.0f};  // the sight part's origin: the rear of the sight, on its line
  RifleGeometry at;             // boltPivot: the charging handle
};

AssaultMeshes BuildAssaultMeshes(const GunSpec& gun);

// The model as objects: a root "Model" with one child per part, each with a mesh renderer.
struct AssaultModel {
  sc::GameObject* root = nullptr;
  sc::GameObject* receiver = nullptr;
  sc::GameObject* barrel = nullptr;
  sc::GameObject* stock = nullptr;
  sc::GameObject* grip = nullptr;
  sc::GameObject* magazine = nullptr;
  sc::GameObject* sight = nullptr;
  RifleGeometry at;

  std::vector<sc::GameObject*> parts() const { return {receiver, barrel, stock, grip, magazine, sight}; }
};

// Builds the model under `parent` in the world being run or built; every part on `layer`.
AssaultModel BuildAssaultModel(const GunSpec& gun, sc::GameObject* parent, int layer = 0);

// The armoury's model of an assault rifle, laid out as BuildGunDisplayModel lays out a sniper
// rifle. Gun numbers come from the shipped catalogue; an unknown number gives null (and a logged
// error).
sc::GameObject* BuildAssaultDisplayModel(int gunNumber, sc::GameObject* parent = nullptr);
sc::GameObject* BuildAssaultDisplayModel(const GunSpec& gun, sc::GameObject* parent = nullptr);

}  // namespace content
