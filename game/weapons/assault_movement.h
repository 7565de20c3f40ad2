#pragma once
// The walk of the assault player between wave positions.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class AssaultMovement : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<AssaultMovement> _instance;
  sc::Ref<sc::GameObject> mg_CurrentPlayer;
  sc::Ref<sc::GameObject> mt_MovetoPos;
  bool mb_Reached = false;

  void Awake() override;
  void MovetoNextWavePos();
};

}  // namespace game
