#pragma once
// The free-world hunt: its set-up screen, spawned creatures and their count.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class FreeWorldHandler : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<FreeWorldHandler> _instance;
  sc::Ref<sc::GameObject> _gFreeWorldUI;  // the set-up screen
  sc::Ref<sc::GameObject> _tPlayerPos;    // where the player stands
  std::vector<sc::Ref<sc::GameObject>> mlist_InsDinos;  // spawned creatures

  void Awake() override;
  // Counts one free-world kill.
  void Check_Targets();
};

}  // namespace game
