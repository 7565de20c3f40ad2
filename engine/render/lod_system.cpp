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
  const Camera* camera = Camera::main();
  for (LODGroup* group : groups_) group->Evaluate(camera);
}

}  // namespace sc
