/*
 * Holds the registered groups without duplicates and, before rendering, gathers the active cameras
 * once and hands that same list to each group, so they all judge by the same views.
 */
#include "engine/render/lod_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/lod_group.h"

namespace sc {

void LodSystem::Register(LODGroup* group) {
  if (std::find(groups_.begin(), groups_.end(), group) == groups_.end()) groups_.push_back(group);
}

void LodSystem::Unregister(LODGroup* group) { std::erase(groups_, group); }

void LodSystem::BeforeRender() {
  if (groups_.empty()) return;
  cameras_.clear();
  for (Camera* c : Camera::AllInstances())
    if (c->isActiveAndEnabled()) cameras_.push_back(c);
  for (LODGroup* group : groups_) group->Evaluate(cameras_);
}

}  // namespace sc
