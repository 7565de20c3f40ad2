#pragma once
// The skinned, flat-shaded, vertex-coloured body of a species, modelled from lofted parts
// (torso, neck, head, jaw, tail, legs, wings) and the species' features.
#include <vector>

#include "content/creatures/creature_blueprint.h"
#include "engine/render/mesh.h"

namespace content {

// Levels of detail of the body. Level 0 is the full body; each further level lofts every part
// with fewer rings and segments around the same skeleton (eyes, wings' skin and features stay).
inline constexpr int kBodyDetailLevels = 3;

// Feature colliders (sails, frills, clubs...) are added to `colliders`.
sc::Mesh BuildBodyMesh(const SpeciesInfo& species, const CreatureLayout& layout, std::vector<ColliderDef>& colliders,
                       int detailLevel = 0);

// Appends `part` to `mesh`, skinned along the chain's bones (or bound to its only bone).
void AppendSkinned(sc::Mesh& mesh, sc::Mesh part, const PartChain& chain);
// Appends `part` bound entirely to one bone.
void AppendBound(sc::Mesh& mesh, const sc::Mesh& part, int bone);

}  // namespace content
