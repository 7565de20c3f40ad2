#pragma once
// Evaluates every switched-on Animator and Animation of the world in the Animate step (after
// Update and routines, before LateUpdate) on Time::deltaTime, so time scale 0 holds animation
// still while the pose is still rewritten each frame. Components register themselves when first
// created (Awake) and are evaluated in that order.
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world_service.h"

namespace sc {

class Animation;
class Animator;
class World;

class AnimationSystem : public WorldService {
 public:
  explicit AnimationSystem(World& world);

  void Register(Animator* animator);
  void Register(Animation* player);
  void Animate() override;
  // Evaluates everything now on dt (the Animate step does this with Time::deltaTime).
  void Evaluate(float dt);

  size_t animatorCount() const { return animators_.size(); }
  size_t playerCount() const { return players_.size(); }

 private:
  template <class T>
  struct Entry {
    T* component;
    std::shared_ptr<detail::Lifeline> life;
  };
  std::vector<Entry<Animator>> animators_;
  std::vector<Entry<Animation>> players_;
};

}  // namespace sc
