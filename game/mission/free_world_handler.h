#pragma once
// The free-world hunt: starts the hunt chosen on its set-up screen, switches its spawners on in
// batches of at most ten, counts the kills and completes the mission at the chosen count.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class CreateDino;

class FreeWorldHandler : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static constexpr int kBatchSize = 10;
  static constexpr int kMaxDinos = 20;
  static constexpr int kKillsBeforeSecondBatch = 8;
  static constexpr float kFirstBatchDelay = 2.0f;
  static constexpr float kSecondBatchDelay = 3.5f;

  static inline sc::Ref<FreeWorldHandler> _instance;
  std::vector<sc::Ref<CreateDino>> mlist_Dinos;  // spawners, in the order they are switched on
  sc::Ref<sc::GameObject> _tPlayerPos;           // where the assault rig is placed
  std::vector<sc::Ref<sc::GameObject>> mlist_InsDinos;  // created creatures still alive
  sc::Ref<sc::GameObject> _gFreeWorldUI;         // the set-up screen
  sc::Ref<sc::GameObject> _camera;               // camera of the set-up screen

  void Awake() override;
  // Starts the hunt with the profile's creature count; the first batch comes 2 s later.
  void Set_FreeWorld();
  // Switches on one batch of spawners: ten from the next batch start, or the whole hunt below ten.
  void InstantiateDino();
  // Counts one kill: the second batch after the eighth of a larger hunt, completion at the count.
  void Check_Targets();
  // Alerts every created creature still alive, in list order.
  void Make_Alert();

  int DinosToKill() const { return _iDinos; }
  int NextBatchStart() const { return _val; }
  int KilledCount() const { return _iKilledCount; }

 private:
  void Activate(CreateDino& spawner, sc::GameObject* rig);

  int _iDinos = 0;
  int _val = 0;
  int _iKilledCount = 0;
};

}  // namespace game
