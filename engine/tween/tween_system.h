#pragma once
// Runs every tween of a world, in frame step 4 (after delayed calls and routines).
//
// Rules:
// - Tweens advance on Time::deltaTime (stopped at time scale 0), or on unscaledDeltaTime when
//   they ignore the time scale. A tween's clock starts in the frame it is created: it advances
//   from the next frame on.
// - Tweens run whether or not their object is active (like delayed calls); they end silently
//   when their object, or the target of their update callback, is destroyed.
// - Several tweens may drive the same value; they step in creation order, so the newest one's
//   value is what is left each frame. Punches and shakes add to what others write.
#include <string_view>
#include <vector>

#include "engine/core/world_service.h"
#include "engine/tween/tween_state.h"

namespace sc {

class GameObject;
class World;

class TweenSystem : public WorldService {
 public:
  explicit TweenSystem(World& world);
  ~TweenSystem() override;

  // Takes a filled-in tween and returns its id.
  TweenId Add(detail::TweenState tween);

  void Stop(TweenId id);
  // Stops the tweens of `owner` started with this name.
  void Stop(GameObject* owner, std::string_view name);
  void StopAll(GameObject* owner);
  void StopAll();

  bool IsRunning(TweenId id) const;
  // Tweens of `owner` still running (waiting out their delay counts).
  int Count(GameObject* owner) const;
  bool HasRunning(GameObject* owner) const { return Count(owner) > 0; }
  // Every running tween of the world.
  int size() const;

  void AfterRoutines() override;

 private:
  template <class F>
  void ForEachLive(F&& f);
  template <class F>
  void ForEachLive(F&& f) const;
  // Advances one tween; returns false once it has ended.
  bool StepOne(detail::TweenState& tw);
  void Complete(detail::TweenState& tw);

  std::vector<detail::TweenState> tweens_;
  std::vector<detail::TweenState> added_;  // started while stepping; joined after the step
  TweenId nextId_ = 1;
  bool stepping_ = false;
};

}  // namespace sc
