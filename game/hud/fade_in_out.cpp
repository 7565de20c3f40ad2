/*
 * Fades an image to opaque and back with two chained value tweens. Call_Fade starts the first
 * after its delay, SpriteFade writes each value into the alpha, and OnFadeComplete starts the
 * second. The tweens name these callbacks by string, so the strings must match the method table.
 */
#include "game/hud/fade_in_out.h"

#include "engine/tween/tween.h"

namespace game {

SC_DEFINE_METHODS(FadeInOut, sc::Component, SC_METHOD(FadeInOut, Call_Fade), SC_METHOD(FadeInOut, SpriteFade),
                  SC_METHOD(FadeInOut, OnFadeComplete));

void FadeInOut::Awake() { _instance = this; }

sc::Graphic* FadeInOut::image() const { return FadeImage ? FadeImage->GetComponent<sc::Graphic>() : nullptr; }

sc::Routine FadeInOut::Call_Fade(float _delay) {
  sc::Ref<FadeInOut> self(this);  // the routine belongs to the caller and may outlive this component
  co_await sc::Wait(_delay);
  if (!self) co_return;
  sc::Graphic* img = image();
  // Starting from the current alpha avoids a jump: an image at 0.4 runs from 0.4 to 1.
  sc::Tween::ValueTo(&gameObject(), img ? img->color.a : 0.0f, 1.0f,
                     {.time = kFadeSeconds, .onUpdate = "SpriteFade", .onUpdateTarget = this,
                      .onComplete = "OnFadeComplete"});
}

void FadeInOut::SpriteFade(float _val) {
  if (sc::Graphic* img = image()) img->color.a = _val;
}

void FadeInOut::OnFadeComplete() {
  sc::Graphic* img = image();
  // No onComplete here, so the chain ends once the image is clear.
  sc::Tween::ValueTo(&gameObject(), img ? img->color.a : 1.0f, 0.0f,
                     {.time = kFadeSeconds, .delay = kHoldSeconds, .onUpdate = "SpriteFade", .onUpdateTarget = this});
}

}  // namespace game
