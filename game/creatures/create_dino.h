#pragma once
// A free-hunt spawn point: each time it is switched on it creates one creature from the template
// of the selected difficulty, under its own node, and hands it its behaviour.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace game {

class DinoBehaviourHandler;

class CreateDino : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  enum class e_BehaviorType : int { RunAway = 0, AttackToPlayer = 1 };

  std::vector<sc::Prefab> _gDinoObj;  // one creature template per difficulty, difficulty 0 first
  e_BehaviorType m_BehaviorType = e_BehaviorType::RunAway;
  sc::Ref<sc::GameObject> _tTargetPos;  // run-away goal handed to the creature
  bool _bRespondinStart = false;
  sc::Ref<DinoBehaviourHandler> scr_Dino;  // behaviour of the last creature created

  void OnEnable() override;

  sc::GameObject* LastCreature() const { return _gDino.get(); }
  int DifficultyUsed() const { return _iDinoID; }

 private:
  sc::Ref<sc::GameObject> _gDino;
  int _iDinoID = 0;
};

}  // namespace game
