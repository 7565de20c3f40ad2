/*
 * Starts one looping, linear tween on the object's local y axis.
 */
#include "game/hud/effect_slide.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace game {

void EffectSlide::Start() {
  // x and z come from the current position; only y gets the target value.
  sc::Vector3 target = transform().localPosition();
  target.y = kTargetY;
  sc::Tween::MoveTo(&gameObject(), target,
                    {.time = kSeconds, .ease = sc::EaseType::Linear, .loop = sc::LoopType::Loop, .isLocal = true,
                     .axes = sc::kAxisY});
}

}  // namespace game
