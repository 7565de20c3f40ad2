#pragma once
// Builds a creature's object tree from its species (no behaviour component; the level content
// adds DinoBehaviourHandler and wires the parts below into it):
//
//   <Species>                 Animator (AnimCount 0..6 → idle, walk, run, eat, attack, hurt, die),
//   │                         LODGroup (the three skinned bodies below)
//   ├─ <Armature>             child 0: the skeleton, "Rap/root/pelvis/tail0", "Rap/root/spine0/..."
//   │   └─ bones ─ Col_*      body and head colliders, tagged "<X>_Body" / "<X>_Head", layer 10
//   │            ─ organs     "<X>_Brain", "Heart", "Lungs" (tags "Brain", "Heart", "Lungs"), off
//   │            ─ WK_*       weak points (tag "WeakPoint"), off, pulsing orange when shown
//   ├─ Mesh                   child 1: SkinnedMeshRenderer (the x-ray material goes here), then
//   │                         two coarser ones on the same bones (levels of detail 1 and 2), which
//   │                         wear whatever the first wears (BodyLodMaterials)
//   └─ MiniMapMarker          a marker without a sprite (the level gives it one)
//
// Level of detail: the full body while the creature stands at least half the screen high (in
// the main camera, or the bullet chase camera flying to it), the first coarser one down to 0.15,
// the coarsest below; a far creature is never culled, so it can still be spotted. Colliders and
// bones are the same at every level.
//
// The model stands on its origin facing +Z, in metres.
#include <string_view>
#include <vector>

#include "content/creatures/species_catalogue.h"
#include "engine/render/material.h"

namespace sc {
class Animator;
class GameObject;
class LODGroup;
class SkinnedMeshRenderer;
}  // namespace sc

namespace content {

struct CreatureParts {
  sc::GameObject* root = nullptr;
  sc::GameObject* armature = nullptr;  // child 0
  sc::GameObject* body = nullptr;      // child 1
  sc::SkinnedMeshRenderer* skin = nullptr;  // the full body, level of detail 0
  sc::LODGroup* lods = nullptr;
  sc::Animator* animator = nullptr;
  sc::GameObject* brain = nullptr;
  sc::GameObject* heart = nullptr;
  sc::GameObject* lungs = nullptr;
  std::vector<sc::GameObject*> weakPoints;
  sc::GameObject* marker = nullptr;
  sc::MaterialPtr normalMaterial, xrayMaterial;
  const SpeciesInfo* species = nullptr;

  bool valid() const { return root != nullptr; }
};

// Builds the tree in the current world (under `parent` when given). An unknown species logs an
// error and builds nothing.
CreatureParts BuildCreature(std::string_view species, sc::GameObject* parent = nullptr);
sc::GameObject* BuildCreatureModel(std::string_view species, sc::GameObject* parent = nullptr);
// The parts of a tree BuildCreature made (for instance a prefab copy).
CreatureParts FindCreatureParts(sc::GameObject* root);

// Screen-relative heights at which the body's levels of detail begin.
inline constexpr float kBodyLodHeights[] = {0.5f, 0.15f, 0.0f};

// The high-contrast x-ray palette: a deep blue body and white, yellow and orange organs (brain,
// heart, lungs), distinct under red-green colour blindness.
inline constexpr sc::Color kXRayHighContrastBody{0.1f, 0.3f, 1.0f, 0.5f};
inline constexpr sc::Color kXRayHighContrastOrgans[3] = {
    {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.9f, 0.1f, 1.0f}, {1.0f, 0.5f, 0.0f, 1.0f}};

// Shared materials: the faceted body (vertex colours, lit) and the translucent x-ray body, the
// latter in the profile's x-ray palette.
sc::MaterialPtr CreatureBodyMaterial();
sc::MaterialPtr CreatureXRayMaterial();

}  // namespace content
