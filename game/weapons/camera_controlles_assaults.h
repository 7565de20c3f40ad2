#pragma once
// The assault look camera: the sniper look camera with the player's look sensitivity dividing
// the drag (the Sensitivityvalues table), no first-level lock, no yaw limit, and key Z toggling
// the zoom. It sits on the rig's camera object (child 0 of child 0 of the rig); the wave walk
// switches it off while the player is carried to the next position.
#include "game/weapons/camera_controller.h"

namespace game {

class CameraControllesAssaults : public CameraController {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<CameraControllesAssaults> myScript;

  // The drag divisor for a look sensitivity (0 to 10); a stored value outside is clamped.
  static int SensitivityDivisor(int sensitivity);

  void Awake() override;
  void Update() override;

 protected:
  bool LookLocked() const override;
  void OnLookFrame() override;
  void TouchTargets(sc::Vector2 drag, float T) override;
  void PointerTargets(sc::Vector2 drag, float T) override;
};

}  // namespace game
