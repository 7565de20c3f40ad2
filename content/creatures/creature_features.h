#pragma once
// The species' features on top of the body: horns and spikes (cones), sails and manes (fins),
// back plates, frills and crests (discs), humps, clubs and manes (blobs), armour rows.
#include <vector>

#include "content/creatures/creature_blueprint.h"
#include "content/creatures/creature_painter.h"
#include "engine/render/mesh.h"

namespace content {

void AddFeatures(const SpeciesInfo& species, const CreatureLayout& layout, const BodyPainter& painter, sc::Mesh& mesh,
                 std::vector<ColliderDef>& colliders);

}  // namespace content
