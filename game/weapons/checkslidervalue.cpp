/*
 * Carries the look sensitivity between the stored profile value, the settings slider and the
 * shared value. Awake and OnEnable read from the profile; CheckSlidervaluefunc writes the slider's
 * value back to both.
 */
#include "game/weapons/checkslidervalue.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "game/profile/static_variables.h"

namespace game {

SC_DEFINE_METHODS(Checkslidervalue, sc::Component, SC_METHOD(Checkslidervalue, CheckSlidervaluefunc));

void Checkslidervalue::Awake() { Sensitivityvalue = StaticVariables::_iSensitivityVal; }

void Checkslidervalue::OnEnable() {
  const int stored = StaticVariables::_iSensitivityVal;
  // Shown without writing back, so a stored value outside the slider's range stays as it is.
  if (sc::Slider* s = _Slidervalue.get()) s->SetValueWithoutNotify(static_cast<float>(stored));
  Sensitivityvalue = stored;
}

void Checkslidervalue::CheckSlidervaluefunc() {
  const sc::Slider* s = _Slidervalue.get();
  if (!s) return;
  const float v = s->value();
  // Rounding up makes 4.2 count as 5, while a whole 4 stays 4.
  const int rounded = static_cast<int>(std::ceil(v));
  StaticVariables::_iSensitivityVal = rounded;
  Sensitivityvalue = rounded;
  sc::Log::Debug("_SLider value {} Sensitivity : {}", v, Sensitivityvalue);
}

}  // namespace game
