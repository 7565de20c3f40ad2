/*
 * Chooses which of an object's renderer sets is switched on from how tall the object looks to the
 * cameras. Evaluate turns the world box into a height for each camera, LevelForHeight turns that
 * into a level, and Apply sets the enabled flags and records the level in current_. A forced level
 * bypasses the cameras.
 */
#include "engine/render/lod_group.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/lod_system.h"

namespace sc {

void LODGroup::SetLODs(std::vector<LOD> lods) {
  lods_ = std::move(lods);
  // A current level of -1 becomes 0, and level 3 with only two new levels becomes 1. An empty list
  // gives -1.
  Apply(forced_ != kAutomatic ? forcedLOD() : std::min(std::max(current_, 0), lodCount() - 1));
}

void LODGroup::ForceLOD(int index) {
  // The index is stored unclamped: forcing 5 on three levels draws level 2, but draws 5 if a later
  // SetLODs brings six.
  forced_ = std::max(index, kAutomatic);
  if (forced_ != kAutomatic) Apply(forcedLOD());
}

int LODGroup::forcedLOD() const {
  if (forced_ == kAutomatic || lods_.empty()) return kAutomatic;
  return std::min(forced_, lodCount() - 1);
}

int LODGroup::visibleTriangleCount() const {
  if (current_ < 0 || current_ >= lodCount()) return 0;
  int triangles = 0;
  for (const Ref<Renderer>& r : lods_[static_cast<size_t>(current_)].renderers)
    if (const Renderer* renderer = r.get(); renderer && renderer->isVisible())
      triangles += static_cast<int>(renderer->drawnMesh()->triangleCount());
  return triangles;
}

Bounds LODGroup::worldBounds() const {
  Bounds box(transform().position(), Vector3(0.0f));
  bool any = false;
  for (const LOD& lod : lods_)
    for (const Ref<Renderer>& r : lod.renderers) {
      const Renderer* renderer = r.get();
      if (!renderer || !renderer->drawnMesh()) continue;
      // Disabled renderers count too, so the box does not change with the level being drawn.
      const Bounds b = renderer->drawnMesh()->bounds.Transformed(renderer->transform().localToWorldMatrix());
      if (any)
        box.Encapsulate(b);
      else
        box = b;
      any = true;
    }
  return box;
}

float LODGroup::ScreenRelativeHeight(const Bounds& b, const Camera& camera) {
  const Vector3 s = b.size();
  const float size = std::max(s.x, std::max(s.y, s.z));
  const float distance = math::Distance(b.center, camera.transform().position());
  const float halfFov = 0.5f * math::Clamp(camera.fieldOfView, 0.01f, 179.0f) * math::kDeg2Rad;
  // A box 2 units tall, 10 units away under a 60 degree view: 2 / (2 * 10 * tan 30) is about 0.17.
  const float seen = 2.0f * distance * std::tan(halfFov);
  return seen > 1e-6f ? size / seen : INFINITY;
}

int LODGroup::LevelForHeight(float height) const {
  for (int i = 0; i < lodCount(); ++i)
    if (height >= lods_[static_cast<size_t>(i)].screenRelativeHeight) return i;
  return -1;
}

void LODGroup::Evaluate(const std::vector<Camera*>& cameras) {
  if (lods_.empty()) {
    current_ = -1;
    return;
  }
  if (forced_ != kAutomatic) {
    Apply(forcedLOD());
    return;
  }
  const uint32_t layerBit = 1u << (static_cast<uint32_t>(gameObject().layer()) & 31u);
  const Bounds box = worldBounds();
  bool seen = false;
  int level = -1;
  for (const Camera* camera : cameras) {
    if (!(camera->cullingMask & layerBit)) continue;
    seen = true;
    const int wanted = LevelForHeight(ScreenRelativeHeight(box, *camera));
    // The lowest index wins and -1 never overrides a real level: wishes of 2, -1 and 1 give 1.
    if (wanted >= 0 && (level < 0 || wanted < level)) level = wanted;
  }
  Apply(seen ? level : 0);
}

void LODGroup::Apply(int level) {
  current_ = lods_.empty() ? -1 : level;
  // Off first, then on, so a renderer shared by several levels ends up on when its level is drawn.
  for (int i = 0; i < lodCount(); ++i)
    if (i != level)
      for (const Ref<Renderer>& r : lods_[static_cast<size_t>(i)].renderers)
        if (Renderer* renderer = r.get()) renderer->SetEnabled(false);
  if (level < 0 || level >= lodCount()) return;
  for (const Ref<Renderer>& r : lods_[static_cast<size_t>(level)].renderers)
    if (Renderer* renderer = r.get()) renderer->SetEnabled(true);
}

void LODGroup::OnEnable() { world().Service<LodSystem>().Register(this); }

void LODGroup::OnDisable() {
  if (auto* lods = world().FindService<LodSystem>()) lods->Unregister(this);
}

}  // namespace sc
