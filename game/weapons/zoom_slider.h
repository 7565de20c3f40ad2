#pragma once
// The scope zoom slider of the mission HUD: whether a finger is on it (which holds the look
// cameras still), the sniper rifle's scope field of view, the first-level turn hint, and the
// zoom toggle button of the assault HUD.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace sc {
class Slider;
}

namespace game {

class ZoomSlider : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<ZoomSlider> myScript;
  sc::Ref<sc::GameObject> MySlider;  // carries the zoom slider widget
  bool Is_AtSlider = false;          // a finger is on the slider

  void Awake() override;

  // From the slider's pointer enter (true) and exit (false) events.
  void SliderState(bool Is_SliderState);
  // The assault HUD's zoom toggle.
  void Btn_Zoom();
  // Called by name 3 s after the turn hint shows: hint off, fire button and its hint on.
  void Disable_ScreenRot();

  // The slider widget on MySlider, or null.
  sc::Slider* slider() const;
  // The slider's value; 0 without a slider.
  float value() const;

 private:
  bool _showRot = false;  // the turn hint has been shown in this scene
};

}  // namespace game
