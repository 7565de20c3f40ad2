#include "game/weapons/camera_controlles_assaults.h"

namespace game {

SC_DEFINE_METHODS(CameraControllesAssaults, CameraController);

// Interface only so far: the assault look lands with the assault weapons work.
int CameraControllesAssaults::SensitivityDivisor(int) { return 80; }
void CameraControllesAssaults::Awake() { myScript = this; }
void CameraControllesAssaults::Update() {}

}  // namespace game
