#pragma once
// Picks an animation variant: the object's state machine gets "AnimCount" = animnum at start.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class levelobjectanima : public sc::Component {
 public:
  int animnum = 0;
  sc::Ref<sc::Animator> anim;

  void Start() override;
};

}  // namespace game
