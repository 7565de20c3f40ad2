#pragma once
// Where shots can land on a species: body and head colliders along the skeleton, the organs
// shown under the x-ray view (brain, heart, lungs) and the weak points.
#include "content/creatures/creature_blueprint.h"

namespace content {

// Adds the body and head colliders, organs (with their meshes) and weak points to `blueprint`.
void PlanHitParts(const SpeciesInfo& species, CreatureBlueprint& blueprint);

}  // namespace content
