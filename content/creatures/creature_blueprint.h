#pragma once
// Everything a species' models share, computed once per species and cached: the layout, the
// skinned body mesh, the animator controller and where its colliders, organs and weak points go.
#include <string>
#include <string_view>
#include <vector>

#include "content/creatures/creature_layout.h"
#include "content/creatures/species_catalogue.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace content {

enum class ColliderShape { Box, Sphere, Capsule };

// A collider on its own child object of a bone. Box: size is the full size; sphere: size.x is the
// radius; capsule: size.x radius, size.y full height along the object's local Y.
struct ColliderDef {
  std::string name;
  std::string tag;
  int bone = 0;
  sc::Vector3 position{0.0f};  // model space
  sc::Quaternion rotation{1, 0, 0, 0};
  ColliderShape shape = ColliderShape::Box;
  sc::Vector3 size{1.0f};
};

enum class OrganKind { Brain, Heart, Lungs };

struct OrganDef {
  OrganKind kind = OrganKind::Heart;
  std::string name, tag;
  int bone = 0;
  sc::Vector3 position{0.0f};  // model space
  sc::Quaternion rotation{1, 0, 0, 0};
  sc::Vector3 halfExtents{0.1f};
  sc::MeshPtr mesh;  // centred on the organ's object
};

struct WeakPointDef {
  std::string name;
  int bone = 0;
  sc::Vector3 position{0.0f};  // model space, on the body's surface
  float radius = 0.1f;
  sc::MeshPtr mesh;
};

struct CreatureBlueprint {
  const SpeciesInfo* species = nullptr;
  CreatureLayout layout;
  sc::MeshPtr body;
  std::vector<sc::MeshPtr> coarseBodies;  // levels of detail 1, 2, ... of the body, same skeleton
  std::vector<ColliderDef> colliders;
  std::vector<OrganDef> organs;
  std::vector<WeakPointDef> weakPoints;
  sc::ControllerPtr controller;
};

// The blueprint of a species of the default catalogue (by name or armature); null when unknown.
const CreatureBlueprint* FindBlueprint(std::string_view species);
// Builds a blueprint without caching it (tools, tests with their own catalogue).
CreatureBlueprint MakeBlueprint(const SpeciesInfo& species);

// Organ node names and tags as shot resolution reads them.
std::string OrganNodeName(const SpeciesInfo& species, OrganKind kind);
std::string OrganTag(OrganKind kind);
inline constexpr const char* kWeakPointTag = "WeakPoint";
// Every collider, organ and weak point of a creature lives on this layer.
inline constexpr int kCreatureLayer = 10;

}  // namespace content
