/*
 * Adapts the look camera to assault play by replacing its lock test, frame hook and drag formulas,
 * while Look, the smoothing and Start stay inherited. The drag formulas read the shared
 * sensitivity on each call, so a changed setting acts on the next drag frame.
 */
#include "game/weapons/camera_controlles_assaults.h"

#include <array>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "game/mission/game_manager.h"
#include "game/weapons/checkslidervalue.h"

namespace game {

SC_DEFINE_METHODS(CameraControllesAssaults, CameraController);

namespace {

// Drag divisor per look sensitivity 0..10: the higher the sensitivity, the further a drag turns.
constexpr std::array<int, 11> Sensitivityvalues{160, 140, 120, 110, 100, 80, 70, 60, 50, 40, 20};

}  // namespace

// Clamps before indexing, so -3 gives 160 and 14 gives 20.
int CameraControllesAssaults::SensitivityDivisor(int sensitivity) {
  // The settings slider keeps 0..10, but a stored profile value is not corrected on the way in.
  const int last = static_cast<int>(Sensitivityvalues.size()) - 1;
  return Sensitivityvalues[static_cast<size_t>(sensitivity < 0 ? 0 : sensitivity > last ? last : sensitivity)];
}

// Sets this class's own myScript, which hides the base one; the base Awake does not run, so
// CameraController::myScript is left untouched.
void CameraControllesAssaults::Awake() { myScript = this; }

void CameraControllesAssaults::Update() { Look(); }

bool CameraControllesAssaults::LookLocked() const {
  if (sc::Time::timeScale == 0.0f) return true;
  const GameManager* gm = GameManager::_instance.get();
  return !gm || !gm->InGamePlay();
}

void CameraControllesAssaults::OnLookFrame() {
  if (sc::Input::GetKeyDown(sc::KeyCode::Z)) ZoomCamera();
}

// With sensitivity 5 the divisor is 80, so at T = 60 a full-width drag turns 135 degrees;
// sensitivity 10 turns 540.
void CameraControllesAssaults::TouchTargets(sc::Vector2 drag, float T) {
  const float k = T / static_cast<float>(SensitivityDivisor(Checkslidervalue::Sensitivityvalue));
  rotationX = xTemp + drag.x * 180.0f / static_cast<float>(sc::Screen::width) * k;
  rotationY = sc::math::Clamp(yTemp + drag.y * 90.0f / static_cast<float>(sc::Screen::height) * k,
                              _minYAngle + T / 40.0f, _maxYAngle + T / 20.0f);
}

// The pitch limits shift by k and so depend on sensitivity too: at T = 60 and sensitivity 10, k is
// 3 and the default range becomes -17 to 23.
void CameraControllesAssaults::PointerTargets(sc::Vector2 drag, float T) {
  const float k = T / static_cast<float>(SensitivityDivisor(Checkslidervalue::Sensitivityvalue));
  rotationX = xTemp + drag.x * 180.0f / static_cast<float>(sc::Screen::width) * k;
  rotationY = sc::math::Clamp(yTemp + drag.y * 90.0f / static_cast<float>(sc::Screen::height) * k, _minYAngle + k,
                              _maxYAngle + k);
}

}  // namespace game
