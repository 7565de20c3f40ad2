/*
 * Takes the first skinned renderer visited as the source and copies its material list to the later
 * ones where theirs differs.
 */
#include "content/creatures/body_lod_materials.h"

#include "engine/core/game_object.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace content {

void BodyLodMaterials::LateUpdate() {
  // Stays null when the object has no skinned mesh; nothing is copied then.
  const sc::SkinnedMeshRenderer* full = nullptr;
  gameObject().ForEachComponent<sc::SkinnedMeshRenderer>([&full](sc::SkinnedMeshRenderer& level) {
    if (!full)
      full = &level;
    else if (level.sharedMaterials != full->sharedMaterials)
      level.sharedMaterials = full->sharedMaterials;
  });
}

}  // namespace content
