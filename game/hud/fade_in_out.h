#pragma once
// Darkens and clears the screen for transitions inside a scene: FadeImage (a full-screen
// image) runs from its alpha to 1 over 0.5 s, then back to 0 over 0.5 s after a 0.15 s pause.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"

namespace game {

class FadeInOut : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<FadeInOut> _instance;
  sc::Ref<sc::GameObject> FadeImage;

  void Awake() override;
  // Waits _delay seconds, then fades the screen out and back in. Runs on the caller.
  sc::Routine Call_Fade(float _delay);
  // Tween callbacks: the image's alpha; the clearing half once the screen is covered.
  void SpriteFade(float _val);
  void OnFadeComplete();

  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kHoldSeconds = 0.15f;

 private:
  sc::Graphic* image() const;
};

}  // namespace game
