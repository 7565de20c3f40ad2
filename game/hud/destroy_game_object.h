#pragma once
// Clean-up on activation: every object of DelObj is destroyed each time this one is switched on.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

class DestroyGameObject : public sc::Component {
 public:
  static inline sc::Ref<DestroyGameObject> myScript;  // the last created; read by nothing
  std::vector<sc::Ref<sc::GameObject>> DelObj;

  void Awake() override;
  void OnEnable() override;
};

}  // namespace game
