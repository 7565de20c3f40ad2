/*
 * Ties the zoom controls to the two rifles' aim field of view and runs the hints of a mode's first
 * level. A slider event records the touch, hides the zoom hints, may show the turn hint, and then
 * sets one rifle's field of view from the slider. A delayed call later swaps the turn hint for the
 * fire button. The HUD and the rifles are reached through shared references, each tested before
 * use because it may be empty.
 */
#include "game/weapons/zoom_slider.h"

#include "engine/ui/slider.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/profile/static_variables.h"
#include "game/weapons/generic_shooter.h"
#include "game/weapons/generic_shooter_assault.h"

namespace game {

SC_DEFINE_METHODS(ZoomSlider, sc::Component, SC_METHOD(ZoomSlider, SliderState), SC_METHOD(ZoomSlider, Btn_Zoom),
                  SC_METHOD(ZoomSlider, Disable_ScreenRot));

namespace {

using SV = StaticVariables;

bool IsFirstLevelOfMode() {
  switch (SV::_iSelectedMode.get()) {
    case HuntMode::Dino: return SV::mi_CurrentLevel == 1;
    case HuntMode::Deer: return SV::mi_CurrentDeerLevel == 1;
    case HuntMode::Wild: return SV::mi_CurrentWildLevel == 1;
    default: return false;
  }
}

// Switches off the HUD's tutorial panel `index` if it is on.
void HideTutorial(size_t index) {
  InGameUIHandler* hud = InGameUIHandler::_instance.get();
  if (!hud || index >= hud->mg_Tuto.size()) return;
  if (sc::GameObject* panel = hud->mg_Tuto[index].get(); panel && panel->activeSelf()) panel->SetActive(false);
}

}  // namespace

void ZoomSlider::Awake() {
  myScript = this;
  // The turn hint, and the first-level camera lock it releases, belong to this scene.
  InGameUIHandler::_isCamRot = false;
}

sc::Slider* ZoomSlider::slider() const { return MySlider ? MySlider->GetComponent<sc::Slider>() : nullptr; }

float ZoomSlider::value() const {
  const sc::Slider* s = slider();
  return s ? s->value() : 0.0f;
}

void ZoomSlider::SliderState(bool Is_SliderState) {
  Is_AtSlider = Is_SliderState;
  HideTutorial(0);
  if (InGameUIHandler* hud = InGameUIHandler::_instance.get()) SetActive(hud->_gZoomTuto, false);
  // _showRot is set at the first event, so the exit that follows an enter cannot start the hint
  // and its timer again.
  if (IsFirstLevelOfMode() && !_showRot) {
    _showRot = true;
    InGameUIHandler::_isCamRot = true;
    if (InGameUIHandler* hud = InGameUIHandler::_instance.get()) SetActive(hud->_gScreenRot, true);
    // The string must stay equal to the method's name, as the call is made by name.
    Invoke("Disable_ScreenRot", 3.0f);
  }
  // A higher slider value narrows the view: value 4 with a multiplier of 2 gives 45 - 8 = 37.
  if (genericShooter* rifle = genericShooter::myScript.get())
    rifle->aimFOV = 45.0f - value() * rifle->ZoomMiltiplier;
}

void ZoomSlider::Btn_Zoom() {
  if (GenericShooter_Assault* rifle = GenericShooter_Assault::myScript.get()) {
    if (rifle->Is_ZoomMode) {
      rifle->Is_ZoomMode = false;
    } else {
      rifle->Is_ZoomMode = true;
      // One fixed step, as if a slider stood at 10: a multiplier of 2 gives 25.
      rifle->aimFOV = 45.0f - 10.0f * rifle->ZoomMiltiplier;
    }
  }
  HideTutorial(1);
}

void ZoomSlider::Disable_ScreenRot() {
  InGameUIHandler* hud = InGameUIHandler::_instance.get();
  if (!hud) return;
  SetActive(hud->_gScreenRot, false);
  SetActive(hud->_gBtnShoot, true);
  SetActive(hud->_gShootBtnTuto, true);
}

}  // namespace game
