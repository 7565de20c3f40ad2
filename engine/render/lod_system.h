#pragma once
// Evaluates every enabled LODGroup once per frame against the enabled cameras, at frame step 7
// (BeforeRender: after LateUpdate and the GUI, before drawing; also in headless runs, so the
// chosen levels can be read without a window). Created by the first group switched on.
#include <vector>

#include "engine/core/world_service.h"

namespace sc {

class Camera;
class LODGroup;
class World;

class LodSystem : public WorldService {
 public:
  explicit LodSystem(World&) {}

  void Register(LODGroup* group);
  void Unregister(LODGroup* group);
  const std::vector<LODGroup*>& groups() const { return groups_; }

  void BeforeRender() override;

 private:
  std::vector<LODGroup*> groups_;
  std::vector<Camera*> cameras_;  // this frame's, kept to reuse its storage
};

}  // namespace sc
