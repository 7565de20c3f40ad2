#include "game/hud/button_high_light_script.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace game {

SC_DEFINE_METHODS(ButtonHighLightScript, sc::Component, SC_METHOD(ButtonHighLightScript, StartAnim));

void ButtonHighLightScript::OnEnable() { StartAnim(); }

void ButtonHighLightScript::StartAnim() {
  if (waiting_ && world().routines().IsRunning(waiting_)) StopCoroutine(waiting_);
  waiting_ = StartCoroutine(PulseAfterDelay());
}

sc::Routine ButtonHighLightScript::PulseAfterDelay() {
  // A button on a paused screen (time scale 0) that ignores the time scale also waits in real time.
  if (IgnoreTimeScale)
    co_await sc::WaitRealtime(delayTime);
  else
    co_await sc::Wait(delayTime);
  if (transform().localScale() != sc::Vector3(1.0f)) co_return;
  sc::TweenArgs args;
  args.time = totalTime * 2.0f;
  args.loop = sc::LoopType::Loop;
  args.isLocal = true;
  args.ignoreTimeScale = IgnoreTimeScale;
  sc::Tween::PunchScale(&gameObject(), sc::Vector3(changeAmount), args);
}

}  // namespace game
