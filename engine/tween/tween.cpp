/*
 * Turns each request into a TweenState and hands it to the TweenSystem of the current world, whose
 * Add returns the id. Most requests pass through Start, which rejects a null owner, has Make copy
 * the settings and look up the callbacks, then stores the end points. Those are packed into
 * Vector4 whatever their type, with a value kind telling value tweens apart. Stops and queries are
 * forwarded directly.
 */
#include "engine/tween/tween.h"

#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace sc {
namespace {

using detail::TweenKind;
using detail::TweenState;
using detail::TweenValueKind;

// Fetched afresh on each call, so requests go to whichever world is current at that moment.
TweenSystem& System() { return World::current().Service<TweenSystem>(); }

// The method-table entry for `method`: on `target` when given, else on the first component of
// `owner` that lists it. Resolved once, when the tween starts.
const MethodTable::Entry* Resolve(GameObject& owner, Component* target, std::string_view method,
                                  Ref<Component>& resolved) {
  // No name means no callback was asked for, so this case is not logged.
  if (method.empty()) return nullptr;
  if (target) {
    // An explicit target is the only place searched. A miss does not fall back to the owner's
    // components; the tween still starts, without that callback.
    if (const MethodTable::Entry* e = target->Methods().Find(method)) {
      resolved = Ref<Component>(target);
      return e;
    }
    Log::Error("tween on '{}': {} has no method '{}'", owner.name(), target->Methods().typeName(), method);
    return nullptr;
  }
  // Component order decides: if two components list the same method, the earlier one is called.
  for (const auto& c : owner.components()) {
    if (const MethodTable::Entry* e = c->Methods().Find(method)) {
      resolved = Ref<Component>(c.get());
      return e;
    }
  }
  Log::Error("tween on '{}': no component has method '{}'", owner.name(), method);
  return nullptr;
}

TweenState Make(GameObject& owner, TweenKind kind, const TweenArgs& args) {
  TweenState tw;
  tw.kind = kind;
  tw.loop = args.loop;
  tw.space = args.space;
  tw.axes = args.axes;
  tw.isLocal = args.isLocal;
  tw.ignoreTimeScale = args.ignoreTimeScale;
  tw.ease = EaseFunction(args.ease);
  tw.speed = args.speed;
  // Negative and NaN delays become 0, and the time below is treated the same way.
  tw.delayLeft = args.delay > 0.0f ? args.delay : 0.0f;
  tw.time = args.time > 0.0f ? args.time : 0.0f;
  tw.owner = Ref<GameObject>(&owner);
  // Copied, because args.name is only a view and its text may be gone while the tween still runs.
  tw.name = std::string(args.name);
  // For other kinds an onUpdate name is ignored without a log message.
  if (kind == TweenKind::Value)
    tw.onUpdate = Resolve(owner, args.onUpdateTarget, args.onUpdate, tw.updateTarget);
  // The update target stands in for a missing completion target whatever the kind. If
  // onUpdateTarget is set and onComplete belongs to another component, onCompleteTarget must be
  // given too, or the lookup fails.
  Component* completeTarget = args.onCompleteTarget ? args.onCompleteTarget : args.onUpdateTarget;
  tw.onComplete = Resolve(owner, completeTarget, args.onComplete, tw.completeTarget);
  tw.completeArg = args.onCompleteParams;
  return tw;
}

TweenId Start(GameObject* owner, TweenKind kind, const TweenArgs& args, const Vector4& from,
              const Vector4& to, TweenValueKind valueKind = TweenValueKind::Float) {
  // Must come before Make, which dereferences the owner. The 0 returned is the id that means no
  // tween.
  if (!owner) {
    Log::Error("tween started on no object");
    return 0;
  }
  TweenState tw = Make(*owner, kind, args);
  tw.valueKind = valueKind;
  tw.from = from;
  tw.to = to;
  return System().Add(std::move(tw));
}

Vector4 V4(const Vector3& v) { return Vector4(v, 0.0f); }

}  // namespace

std::optional<LoopType> ParseLoopType(std::string_view name) {
  std::string lower;
  // The cast matters because std::tolower is undefined for negative char values.
  for (char ch : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (lower == "none") return LoopType::None;
  if (lower == "loop") return LoopType::Loop;
  if (lower == "pingpong") return LoopType::PingPong;
  return std::nullopt;
}

TweenId Tween::ValueTo(GameObject* owner, float from, float to, const TweenArgs& args) {
  // Only x carries the number; the default value kind, Float, marks the tween as scalar.
  return Start(owner, TweenKind::Value, args, Vector4(from, 0, 0, 0), Vector4(to, 0, 0, 0));
}
TweenId Tween::ValueTo(GameObject* owner, Vector2 from, Vector2 to, const TweenArgs& args) {
  return Start(owner, TweenKind::Value, args, Vector4(from, 0, 0), Vector4(to, 0, 0), TweenValueKind::Vector2);
}
TweenId Tween::ValueTo(GameObject* owner, Vector3 from, Vector3 to, const TweenArgs& args) {
  return Start(owner, TweenKind::Value, args, V4(from), V4(to), TweenValueKind::Vector3);
}
TweenId Tween::ValueTo(GameObject* owner, Color from, Color to, const TweenArgs& args) {
  return Start(owner, TweenKind::Value, args, from.vec(), to.vec(), TweenValueKind::Color);
}

TweenId Tween::MoveTo(GameObject* owner, const Vector3& target, const TweenArgs& args) {
  // The zero `from` is a filler, since the start position is read when the delay ends.
  return Start(owner, TweenKind::Move, args, Vector4(0.0f), V4(target));
}

TweenId Tween::MoveFrom(GameObject* owner, const Vector3& from, const TweenArgs& args) {
  // Start logs the null owner and returns 0; the code below would dereference it.
  if (!owner) return Start(owner, TweenKind::Move, args, {}, {});
  Transform& tr = owner->transform();
  // Read before the jump, because this position becomes the tween's destination.
  const Vector3 here = args.isLocal ? tr.localPosition() : tr.position();
  Vector3 start = here;
  // Only masked axes jump. With kAxisXY (3), here (1, 2, 3) and from (9, 9, 9), the start is (9,
  // 9, 3), as bit 4 is not set.
  for (int i = 0; i < 3; ++i)
    if (args.axes & (1u << i)) start[i] = from[i];
  // The jump happens during this call, so args.delay postpones only the way back.
  if (args.isLocal)
    tr.SetLocalPosition(start);
  else
    tr.SetPosition(start);
  // Built without Start because this move brings its own start position and must set fixedStart
  // before it is added.
  TweenState tw = Make(*owner, TweenKind::Move, args);
  tw.fixedStart = true;
  tw.from = V4(start);
  tw.to = V4(here);
  return System().Add(std::move(tw));
}

TweenId Tween::MoveAdd(GameObject* owner, const Vector3& delta, const TweenArgs& args) {
  // Here `to` holds an offset, not a destination; punches and shakes pass their amount the same
  // way.
  return Start(owner, TweenKind::MoveAdd, args, Vector4(0.0f), V4(delta));
}

TweenId Tween::ScaleTo(GameObject* owner, const Vector3& target, const TweenArgs& args) {
  return Start(owner, TweenKind::Scale, args, Vector4(0.0f), V4(target));
}

TweenId Tween::RotateTo(GameObject* owner, const Vector3& target, const TweenArgs& args) {
  return Start(owner, TweenKind::Rotate, args, Vector4(0.0f), V4(target));
}

TweenId Tween::PunchScale(GameObject* owner, const Vector3& amount, float time) {
  // Everything except the time keeps its TweenArgs default, so there is no delay, loop or
  // callback.
  return PunchScale(owner, amount, TweenArgs{.time = time});
}
TweenId Tween::PunchScale(GameObject* owner, const Vector3& amount, const TweenArgs& args) {
  return Start(owner, TweenKind::PunchScale, args, Vector4(0.0f), V4(amount));
}

TweenId Tween::ShakePosition(GameObject* owner, const Vector3& amount, const TweenArgs& args) {
  return Start(owner, TweenKind::ShakePosition, args, Vector4(0.0f), V4(amount));
}
TweenId Tween::ShakeRotation(GameObject* owner, const Vector3& amount, const TweenArgs& args) {
  return Start(owner, TweenKind::ShakeRotation, args, Vector4(0.0f), V4(amount));
}

// These act on the world current now, which need not be the one the tween was started in.
void Tween::Stop(TweenId id) { System().Stop(id); }
void Tween::Stop(GameObject* owner, std::string_view name) { System().Stop(owner, name); }
void Tween::StopAll(GameObject* owner) { System().StopAll(owner); }
bool Tween::IsRunning(TweenId id) { return System().IsRunning(id); }
int Tween::Count(GameObject* owner) { return System().Count(owner); }
bool Tween::HasRunning(GameObject* owner) { return System().HasRunning(owner); }

}  // namespace sc
