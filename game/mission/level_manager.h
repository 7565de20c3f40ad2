#pragma once
// The roster of a mission scene: the level objects per mode; switches the chosen one on when
// the mission begins.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/shared/hunt_mode.h"

namespace game {

class LevelManager : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<LevelManager> _instance;
  bool Is_Test = false;  // mi_SelectedLevel replaces the Dino-mode current level
  std::vector<sc::Ref<sc::GameObject>> mg_Levels;    // Dino mode, level 1 at 0
  std::vector<sc::Ref<sc::GameObject>> Deer_Levels;
  std::vector<sc::Ref<sc::GameObject>> Wild_Levels;
  std::vector<int> mi_LevelTimes;  // not read
  int mi_SelectedLevel = 1;
  sc::Ref<sc::GameObject> Themes;

  void Awake() override;
  void Start() override;
  // Starts the mission: state GamePlay, the level object on, the player placed and armed.
  void Enable_Level();

  // The level objects of a campaign mode; empty for any other mode.
  const std::vector<sc::Ref<sc::GameObject>>& LevelsOf(HuntMode mode) const;
};

}  // namespace game
