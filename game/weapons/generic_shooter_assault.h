#pragma once
// The assault rifle: automatic fire, magazine and reload.
#include "engine/core/component.h"

namespace game {

class GenericShooter_Assault : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<GenericShooter_Assault> myScript;
  bool Is_ZoomMode = false;      // zoom toggle of the assault HUD
  float aimFOV = 45.0f;          // main camera field of view when zoomed
  float ZoomMiltiplier = 1.0f;   // degrees of field of view per zoom step

  void Awake() override;
  void CheckFire(bool Fire);
  void reload();
};

}  // namespace game
