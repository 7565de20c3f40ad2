#pragma once
// One running tween as the system stores it. Internal to engine/tween.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/method_table.h"
#include "engine/core/object.h"
#include "engine/tween/tween_args.h"

namespace sc::detail {

enum class TweenKind : uint8_t {
  Value,
  Move,      // MoveTo / MoveFrom
  MoveAdd,
  Scale,
  Rotate,
  PunchScale,
  ShakePosition,
  ShakeRotation,
};

enum class TweenValueKind : uint8_t { Float, Vector2, Vector3, Color };

struct TweenState {
  TweenId id = 0;
  TweenKind kind = TweenKind::Value;
  TweenValueKind valueKind = TweenValueKind::Float;
  LoopType loop = LoopType::None;
  Space space = Space::Self;
  uint8_t axes = kAxisAll;
  bool isLocal = false;
  bool ignoreTimeScale = false;
  bool fixedStart = false;  // MoveFrom: `from` was given, not read when the delay ends
  bool begun = false;
  bool reversed = false;    // on the backward leg of a ping-pong
  bool stopped = false;
  int createdFrame = 0;
  EaseFn ease = nullptr;
  float speed = 0.0f;
  double delayLeft = 0.0;
  double time = 0.0;
  double elapsed = 0.0;  // within the current cycle

  // Value tweens: the end points. Move / Scale / Rotate: start and end (Euler degrees for
  // rotations). MoveAdd, punches and shakes: the delta or amount in `to`.
  Vector4 from{0.0f};
  Vector4 to{0.0f};
  // Punches and position shakes: the rest value and the value last written (to follow
  // changes made by others). MoveAdd: the offset applied so far in `last`. Rotation shake: the
  // last Euler offset in `last`.
  Vector3 base{0.0f};
  Vector3 last{0.0f};
  Quaternion baseRotation{1, 0, 0, 0};
  Quaternion lastRotation{1, 0, 0, 0};

  Ref<GameObject> owner;
  Ref<Component> updateTarget;
  const MethodTable::Entry* onUpdate = nullptr;
  Ref<Component> completeTarget;
  const MethodTable::Entry* onComplete = nullptr;
  Value completeArg;
  std::string name;
};

// Per-kind behaviour (tween_motion.cpp).
// Reads the start values when the delay has passed; fixes the duration when a speed is given.
void BeginTween(TweenState& tw, Transform& tr);
// Applies the tween at cycle position t in [0, 1]; returns false when its update target is gone.
bool ApplyTween(TweenState& tw, Transform& tr, float t);

}  // namespace sc::detail
