#pragma once
// The objectives of one level object: its creatures (sniper) or waves (assault), the alert, the
// x-ray switch, kill counting against the target, wave advance and mission completion.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "game/creatures/dino_behaviour_handler.h"

namespace game {

class LevelInfo : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  enum class e_PlayerType : int { None = 0, Sniper = 1, Assault = 2 };

  struct SniperLevelInfo {
    bool mb_XRayMode = false;
    bool mb_WaveBased = false;
    bool mb_WeakpointDino = false;
    sc::Ref<sc::GameObject> mg_DinoObj;  // children: the level's creatures
    std::vector<sc::Ref<DinoBehaviourHandler>> mlist_Dinos;  // a creature leaves it when it dies
    int mi_LevelTarget = 0;  // creatures still to kill
  };

  struct Waves {
    sc::Ref<sc::GameObject> mg_WaveObj;  // switched on when the wave starts
    sc::Ref<sc::GameObject> mg_DinoObj;  // children: the wave's creatures
    std::vector<sc::Ref<DinoBehaviourHandler>> mlist_Dinos;
    sc::Ref<sc::GameObject> mt_PlayerPos;  // where the player moves to for this wave
    int mi_TargetsinWaves = 0;  // creatures of the wave still alive
  };

  struct AssaultLevelInfo {
    std::vector<Waves> m_Waves;
  };

  static inline sc::Ref<LevelInfo> _instance;
  e_PlayerType m_PlayerType = e_PlayerType::None;
  bool mb_DinosAlert = false;
  SniperLevelInfo SniperInfo;
  AssaultLevelInfo AssaultInfo;

  void Awake() override;
  void Start() override;

  void AssignPlayer();
  void Set_Target();
  // Counts one kill; decides completion or the next wave.
  void Check_LevelTargets();
  void Make_AllDinoAlert();
  void Call_XRayMode(bool _isActive);
  // Releases the creatures of a wave-based sniper level one by one. `_delay` is not used.
  sc::Routine Call_SniperWaveBase(float _delay);

  int waveIndex() const { return _iWavenum; }
  int killedCount() const { return _iKilledCount; }

 private:
  void ShowKill();
  void Complete(const char* logLine, bool playSound);
  void AdvanceWave();

  int _itemp = 0;
  int _iWavenum = 0;
  int _iKilledCount = 0;
};

}  // namespace game
