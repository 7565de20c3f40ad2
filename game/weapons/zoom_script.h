#pragma once
// The older vertical zoom strip: while enabled, a pointer on the strip moves its knob and sets
// the shared target field of view of the look camera. It switches itself off at the first
// release of the primary pointer button.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace game {

class ZoomScript : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<ZoomScript> myScript;
  sc::Ref<sc::GameObject> SliderObj;  // the strip's knob
  float Height_Min = 0.2f;            // viewport units
  float Height_Max = 0.8f;
  float Height_Total = 0.0f;          // Height_Max - Height_Min, set at start
  bool Touch_Enable = false;
  sc::Vector2 Pos_Touch{0.0f};        // pointer in viewport units
  int ZoomValue = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace game
