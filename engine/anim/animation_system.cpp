/*
 * Keeps a list of the registered animators and clip players and steps them once per Animate, all
 * animators before all players. Each entry pairs a raw pointer with the component's lifeline.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"

namespace sc {
namespace {
template <class E>
void EvaluateAll(std::vector<E>& list, float dt) {
  bool dead = false;
  // Index loop: an evaluation never registers components, but stay safe if one does.
  for (size_t i = 0; i < list.size(); ++i) {
    // The lifeline is checked before the pointer is used, because a destroyed component's entry
    // stays listed until the sweep after the loop.
    if (!list[i].life->alive) {
      dead = true;
      continue;
    }
    if (list[i].component->isActiveAndEnabled()) list[i].component->Evaluate(dt);
  }
  if (dead)
    list.erase(std::remove_if(list.begin(), list.end(), [](const E& e) { return !e.life->alive; }),
               list.end());
}
}  // namespace

AnimationSystem::AnimationSystem(World&) {}

void AnimationSystem::Register(Animator* a) { animators_.push_back({a, a->lifeline()}); }

void AnimationSystem::Register(Animation* p) { players_.push_back({p, p->lifeline()}); }

void AnimationSystem::Animate() { Evaluate(Time::deltaTime); }

void AnimationSystem::Evaluate(float dt) {
  EvaluateAll(animators_, dt);
  EvaluateAll(players_, dt);
}

}  // namespace sc
