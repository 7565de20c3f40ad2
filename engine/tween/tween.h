#pragma once
// Starting and stopping tweens in the world being run. Each call returns the tween's id.
//
//   Tween::ValueTo(gameObject(), 0.0f, 1.0f, {.time = 0.5f, .onUpdate = "SpriteFade",
//                                             .onComplete = "OnFadeComplete"});
//   Tween::MoveTo(obj, pos, {.time = 3, .loop = LoopType::PingPong});
//   Tween::ScaleTo(item, Vector3(1), {.time = 0.5f, .ease = EaseType::Spring});
//   Tween::PunchScale(panel, Vector3(0.5f, 0.5f, 0), 0.5f);
//   Tween::ShakePosition(rig, Vector3(2.5f, 0, 0), {.time = 0.3f, .isLocal = true});
//
// Start values of moves, scales and rotations are read when the delay ends. Punches and shakes
// end exactly where they started (on the value left by others, if others moved it meanwhile);
// their decay is fixed and ignores the ease. See docs/tweens.md.
#include <string_view>

#include "engine/core/math.h"
#include "engine/tween/tween_args.h"

namespace sc {

class GameObject;

class Tween {
 public:
  // Calls args.onUpdate with each value from `from` to `to`.
  static TweenId ValueTo(GameObject* owner, float from, float to, const TweenArgs& args = {});
  static TweenId ValueTo(GameObject* owner, Vector2 from, Vector2 to, const TweenArgs& args = {});
  static TweenId ValueTo(GameObject* owner, Vector3 from, Vector3 to, const TweenArgs& args = {});
  static TweenId ValueTo(GameObject* owner, Color from, Color to, const TweenArgs& args = {});

  // Position (world, or local with args.isLocal) to `target`, on the axes in args.axes.
  static TweenId MoveTo(GameObject* owner, const Vector3& target, const TweenArgs& args = {});
  // Jumps to `from` at once, then moves back to where the object is now.
  static TweenId MoveFrom(GameObject* owner, const Vector3& from, const TweenArgs& args = {});
  // Moves by `delta` along the object's own axes (args.space = Space::Self) or the world's,
  // adding to whatever else moves it.
  static TweenId MoveAdd(GameObject* owner, const Vector3& delta, const TweenArgs& args = {});
  // Local scale to `target`, on the axes in args.axes.
  static TweenId ScaleTo(GameObject* owner, const Vector3& target, const TweenArgs& args = {});
  // Rotation to the Euler angles `target` (degrees), each axis the short way round.
  static TweenId RotateTo(GameObject* owner, const Vector3& target, const TweenArgs& args = {});
  // Local scale springs out by `amount` and back, in a decaying oscillation.
  static TweenId PunchScale(GameObject* owner, const Vector3& amount, float time);
  static TweenId PunchScale(GameObject* owner, const Vector3& amount, const TweenArgs& args);
  // Random offsets within ±amount, decaying to nothing (Random, so seeded runs repeat).
  static TweenId ShakePosition(GameObject* owner, const Vector3& amount, const TweenArgs& args = {});
  // The same for the rotation, `amount` in degrees about the object's own axes.
  static TweenId ShakeRotation(GameObject* owner, const Vector3& amount, const TweenArgs& args = {});

  static void Stop(TweenId id);
  static void Stop(GameObject* owner, std::string_view name);
  static void StopAll(GameObject* owner);
  static bool IsRunning(TweenId id);
  static int Count(GameObject* owner);
  static bool HasRunning(GameObject* owner);
};

}  // namespace sc
