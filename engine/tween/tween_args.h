#pragma once
// The settings every tween takes. Designated initialisers must follow the declaration order:
//   Tween::ValueTo(obj, 0.0f, 1.0f, {.time = 0.4f, .ease = EaseType::Linear,
//                                    .onUpdate = "SpriteFade", .onUpdateTarget = this});
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/transform.h"
#include "engine/core/value.h"
#include "engine/tween/ease.h"

namespace sc {

class Component;

// A handle to one tween; 0 means none.
using TweenId = uint64_t;

enum class LoopType : uint8_t {
  None,      // plays once, then completes
  Loop,      // restarts from the start values at the end of each cycle
  PingPong,  // plays forwards, then backwards, for ever
};
// "none", "loop", "pingPong"; case does not matter.
std::optional<LoopType> ParseLoopType(std::string_view name);

// Which axes a move, scale or rotation touches; the others keep whatever they hold.
enum TweenAxis : uint8_t { kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAxisXY = 3, kAxisAll = 7 };

struct TweenArgs {
  float time = 1.0f;     // seconds per cycle
  float speed = 0.0f;    // when > 0: units (or degrees) per second; the time follows from the distance
  float delay = 0.0f;    // seconds before the tween starts; start values are read when it ends
  EaseType ease = EaseType::Linear;  // ignored by punches and shakes
  LoopType loop = LoopType::None;
  bool isLocal = false;  // moves, rotations and shakes in the parent's space instead of the world's
  bool ignoreTimeScale = false;  // runs on unscaled time (keeps going at time scale 0)
  uint8_t axes = kAxisAll;       // moves, scales and rotations only
  Space space = Space::Self;     // MoveAdd only: the delta is along the object's own axes or the world's
  // Value tweens: the method called with each value (float, Vector2, Vector3 or Color).
  std::string_view onUpdate = {};
  Component* onUpdateTarget = nullptr;  // default: the first component of the owner that lists it
  // Any tween: the method called when it completes (each cycle's end when looping).
  std::string_view onComplete = {};
  Component* onCompleteTarget = nullptr;  // default: the update target, else the owner's components
  Value onCompleteParams = {};
  std::string_view name = {};  // lets Tween::Stop(owner, name) find it
};

}  // namespace sc
