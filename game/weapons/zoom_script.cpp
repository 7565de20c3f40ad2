#include "game/weapons/zoom_script.h"

#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "game/weapons/camera_controller.h"

namespace game {

SC_DEFINE_METHODS(ZoomScript, sc::Component);

void ZoomScript::Awake() { myScript = this; }

// Touches are always multi-touch here, so only the strip's height needs working out.
void ZoomScript::Start() { Height_Total = Height_Max - Height_Min; }

void ZoomScript::Update() {
  if (!Touch_Enable) return;
  const sc::Vector2 pointer = sc::Input::mousePosition();
  Pos_Touch = {pointer.x / static_cast<float>(sc::Screen::width), pointer.y / static_cast<float>(sc::Screen::height)};
  if (Pos_Touch.y >= Height_Min && Pos_Touch.y <= Height_Max && SliderObj) {
    sc::Transform& knob = SliderObj->transform();
    const sc::Vector3 at = knob.position();
    // Taken from where the knob stood before this frame's move.
    ZoomValue = Height_Total != 0.0f
                    ? static_cast<int>((at.y - Height_Min) / Height_Total * Height_Max * 10.0f * 2.0f)
                    : 0;
    if (CameraController::myScript) CameraController::myScript->ExtraZoom();
    knob.SetPosition({at.x, Pos_Touch.y, 10.0f});
  }
  if (sc::Input::GetMouseButtonUp(0)) Touch_Enable = false;
}

}  // namespace game
