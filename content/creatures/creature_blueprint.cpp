/*
 * Computes what the models of one species share and caches it by species name. MakeBlueprint lays
 * the species out first, because the meshes, hit parts and controller are all built from that
 * layout. FindBlueprint runs it on the first request and returns the stored result afterwards.
 */
#include "content/creatures/creature_blueprint.h"

#include <map>
#include <memory>

#include "content/creatures/body_state_controllers.h"
#include "content/creatures/creature_body_mesh.h"
#include "content/creatures/creature_clips.h"
#include "content/creatures/creature_hit_parts.h"
#include "engine/render/mesh_builders.h"

namespace content {

std::string OrganNodeName(const SpeciesInfo& species, OrganKind kind) {
  switch (kind) {
    case OrganKind::Brain: return species.armature + "_Brain";
    case OrganKind::Heart: return "Heart";
    case OrganKind::Lungs: return "Lungs";
  }
  return {};
}

std::string OrganTag(OrganKind kind) {
  switch (kind) {
    case OrganKind::Brain: return "Brain";
    case OrganKind::Heart: return "Heart";
    case OrganKind::Lungs: return "Lungs";
  }
  return {};
}

CreatureBlueprint MakeBlueprint(const SpeciesInfo& species) {
  CreatureBlueprint bp;
  // Only the address is kept, so the species must outlive the blueprint.
  bp.species = &species;
  bp.layout = LayOut(species);
  std::vector<ColliderDef> featureColliders;
  bp.body = sc::meshes::Share(BuildBodyMesh(species, bp.layout, featureColliders));
  for (int level = 1; level < kBodyDetailLevels; ++level) {
    // Each coarse build reports its feature colliders again; this list is thrown away so that the
    // blueprint gets them once, from level 0.
    std::vector<ColliderDef> sameColliders;
    bp.coarseBodies.push_back(sc::meshes::Share(BuildBodyMesh(species, bp.layout, sameColliders, level)));
  }
  PlanHitParts(species, bp);
  bp.colliders.insert(bp.colliders.end(), featureColliders.begin(), featureColliders.end());
  bp.controller = BuildBodyStateController(species, bp.layout);
  if (!bp.controller) bp.controller = BuildCreatureController(species, bp.layout);
  return bp;
}

const CreatureBlueprint* FindBlueprint(std::string_view name) {
  static std::map<std::string, std::unique_ptr<CreatureBlueprint>, std::less<>> cache;
  const SpeciesInfo* species = SpeciesCatalogue::Default().Find(name);
  if (!species) return nullptr;
  // The key is the catalogue's own name rather than the requested one, so asking by armature and
  // asking by name reach the same entry.
  auto it = cache.find(species->name);
  if (it == cache.end())
    it = cache.emplace(species->name, std::make_unique<CreatureBlueprint>(MakeBlueprint(*species))).first;
  return it->second.get();
}

}  // namespace content
