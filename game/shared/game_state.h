#pragma once
// The mission state machine's states (GameManager::e_GameState). Kills are counted, creatures
// damaged and the look cameras moved only in GamePlay.
namespace game {

enum class GameState : int {
  None = 0,
  Objective = 1,
  GamePlay = 2,
  Pause = 3,
  LC = 4,  // complete
  LF = 5,  // failed
  Revive = 6,
};

}  // namespace game
