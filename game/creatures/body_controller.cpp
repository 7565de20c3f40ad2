/*
 * Gathers a creature's skinned meshes, then pushes the controller's public fields onto them.
 * TakeMeshes fills the mesh list and the detail group that the skin, triangle and detail helpers
 * read, so it has to run before they have any effect; ApplyScale needs only the transform.
 */
#include "game/creatures/body_controller.h"

#include "engine/core/game_object.h"
#include "engine/render/lod_group.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace game {
namespace {

template <class E>
const sc::ImagePtr* Pick(const std::vector<sc::ImagePtr>& list, E index) {
  // A negative index casts to a huge size_t, so this one bound check covers both ends.
  const auto i = static_cast<size_t>(index);
  return i < list.size() ? &list[i] : nullptr;
}

}  // namespace

void BodyController::TakeMeshes() {
  rend.clear();
  for (sc::SkinnedMeshRenderer* r : GetComponentsInChildren<sc::SkinnedMeshRenderer>(true)) {
    MeshSlot slot;
    slot.renderer = r;
    // The material pointer is kept, so ApplySkins later writes to this same material without
    // asking the renderer again.
    if (!r->sharedMaterials.empty()) slot.body = r->sharedMaterials[0];
    if (r->sharedMaterials.size() > 1) slot.eyes = r->sharedMaterials[1];
    rend.push_back(std::move(slot));
  }
  lods = GetComponent<sc::LODGroup>();
}

void BodyController::ApplySkins() {
  const sc::ImagePtr* body = Pick(skin, BodySkin);
  const sc::ImagePtr* eye = Pick(eyes, EyesSkin);
  for (MeshSlot& slot : rend) {
    if (body && slot.body) slot.body->texture = *body;
    if (eye && slot.eyes) slot.eyes->texture = *eye;
  }
}

void BodyController::ShowTriangleCount() {
  bool seen = false;
  size_t shown = 0;
  for (const MeshSlot& slot : rend) {
    const sc::SkinnedMeshRenderer* r = slot.renderer.get();
    if (!r || !r->isVisible()) continue;
    seen = true;
    shown = r->sharedMesh->triangles.size() / 3;
  }
  // With no mesh visible the old text stays. The empty test lets a first count of 0 through, which
  // would otherwise equal the starting value.
  if (!seen || (shown == shownTriangles_ && !infos.empty())) return;
  shownTriangles_ = shown;
  infos = std::to_string(shown) + " triangles";
}

void BodyController::ForceLodLevel() {
  if (sc::LODGroup* group = lods.get()) group->ForceLOD(static_cast<int>(LodLevel));
}

void BodyController::ApplyScale() {
  const sc::Vector3 s(scale, scale, scale);
  if (transform().localScale() != s) transform().SetLocalScale(s);
}

}  // namespace game
