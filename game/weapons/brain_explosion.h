#pragma once
// A gore effect: the pieces of a brain model (each with a rigid body) scatter with random pushes
// and fall. Key B sets it off. A model built switched off stays out of sight until then.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace game {

class BrainExplosion : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  sc::Ref<sc::GameObject> mg_BrainObj;  // children: the pieces
  std::vector<sc::Ref<sc::GameObject>> mlist_Parts;

  void Start() override;
  void Update() override;

  sc::Routine Call_BrainExplosion(float delay);
};

}  // namespace game
