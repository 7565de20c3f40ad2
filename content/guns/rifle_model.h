#pragma once
// The low-poly, vertex-coloured model of a sniper rifle, built from its catalogue entry: stock
// (with grip and fore-end), barrel (with receiver, rail, brake and bipod), scope, bolt and
// magazine as separate parts, so the rifle can hide them, animate the bolt and the magazine and
// drop the magazine during a reload.
//
// Model space: the origin is the rear of the scope on its optical axis, +Z along the barrel,
// +Y up, +X right; metres.
#include <vector>

#include "content/guns/gun_catalogue.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace sc {
class GameObject;
}

namespace content {

// Where things are on the model (model space).
struct RifleGeometry {
  float receiverY = 0.0f;  // centre line of the receiver
  float barrelY = 0.0f;    // bore axis
  sc::Vector3 muzzle{0.0f};
  sc::Vector3 ejectionPort{0.0f};
  sc::Vector3 boltPivot{0.0f};    // the bolt part's origin, on the bolt's axis
  sc::Vector3 magazineTop{0.0f};  // the magazine part's origin
  sc::Vector3 rearGrip{0.0f};     // where the trigger hand holds
  sc::Vector3 foreGrip{0.0f};     // where the other hand holds
};

struct RifleMeshes {
  sc::MeshPtr stock, barrel, scope, bolt, magazine;  // bolt and magazine about their own origins
  RifleGeometry at;
};

RifleMeshes BuildRifleMeshes(const GunSpec& gun);

// The model as objects: a root "Model" with one child per part, each with a mesh renderer.
struct RifleModel {
  sc::GameObject* root = nullptr;
  sc::GameObject* stock = nullptr;
  sc::GameObject* barrel = nullptr;
  sc::GameObject* scope = nullptr;
  sc::GameObject* bolt = nullptr;
  sc::GameObject* magazine = nullptr;
  RifleGeometry at;

  std::vector<sc::GameObject*> parts() const { return {stock, barrel, scope, bolt, magazine}; }
};

// Builds the model under `parent` in the world being run or built; every part on `layer`.
RifleModel BuildRifleModel(const GunSpec& gun, sc::GameObject* parent, int layer = 0);

// The armoury's model of a gun: the rifle's parts only (no rig), at unit scale, its barrel along
// the root's +X (the scope up) and centred on its bounds, so turning the returned root spins it
// about its middle. Gun numbers come from the shipped catalogue; an unknown number gives null
// (and a logged error).
sc::GameObject* BuildGunDisplayModel(int gunNumber, sc::GameObject* parent = nullptr);
sc::GameObject* BuildGunDisplayModel(const GunSpec& gun, sc::GameObject* parent = nullptr);

}  // namespace content
