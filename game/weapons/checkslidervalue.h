#pragma once
// The look-sensitivity slider of the settings: keeps the profile's "SensitivityVal" and the
// shared current sensitivity (0 to 10) that the assault look camera reads.
#include "engine/core/component.h"

namespace sc {
class Slider;
}

namespace game {

class Checkslidervalue : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline int Sensitivityvalue = 5;  // before any profile read
  sc::Ref<sc::Slider> _Slidervalue;

  void Awake() override;
  void OnEnable() override;
  // From the slider's value-changed event: stores the value rounded up.
  void CheckSlidervaluefunc();
};

}  // namespace game
