#pragma once
// Holds an assault wave's creatures where they stand until the player stands at the wave's
// position, then sets them on: chargers run at the player, fliers take off along their path.
// The level starts a wave (LevelInfo::Set_Target) before the walk to its position; were the
// creatures to set off then, they would close in during a walk in which the player cannot aim.
// Without an assault movement in the scene the wave is released at once.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace content {

class WaveRelease : public sc::Component {
 public:
  sc::Ref<sc::GameObject> creatures;  // the wave's creature parent

  void Update() override;

  bool released() const { return released_; }

 private:
  bool released_ = false;
};

}  // namespace content
