#pragma once
// Puts a dinosaur model's body controller on it (animals get none): rap_cs with its sounds, an
// AudioSource and a Rigidbody on the raptor, anky_csDino with the same two on the ankylosaurus,
// SpeciesBodyController on the other dinosaurs. Each gets the species' three body skins and
// sixteen eye types, and its own body and eye materials (slots 0 and 1 of the mesh).
//
// Size: the root takes the controllers' life-size scale 0.25 and every child of the root four
// times its scale, so the model stands exactly as built while `scale` 0.5 doubles it.
#include <vector>

#include "content/creatures/creature_model.h"
#include "engine/core/image.h"

namespace game {
class BodyController;
}

namespace content {

// Called by BuildCreature while the tree is still staged.
void AddBodyController(CreatureParts& parts);
// The model's body controller; null for an animal or an unknown tree.
game::BodyController* FindBodyController(sc::GameObject* root);

// The species' skins (SkinA as modelled, SkinB darker and greener, SkinC paler) and eye types
// (Type0 the species' own colour), shared by every model of the species.
const std::vector<sc::ImagePtr>& BodySkins(const SpeciesInfo& species);
const std::vector<sc::ImagePtr>& EyeTypes(const SpeciesInfo& species);

}  // namespace content
