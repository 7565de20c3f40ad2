#pragma once
// Picks the look-control scheme for the platform at start.
#include "engine/core/component.h"

namespace game {

class GameVar : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  // Look-control schemes of the look cameras.
  static constexpr int kPointerDrag = 1;
  static constexpr int kDeviceTilt = 2;
  static constexpr int kTouchDrag = 3;

  static inline sc::Ref<GameVar> myScript;
  static inline int GameControlles = kPointerDrag;
  bool Is_Test = false;

  void Awake() override;
  void Start() override;
};

}  // namespace game
