// What each kind of tween reads when it starts and writes at each step.
#include <cmath>

#include "engine/core/random.h"
#include "engine/tween/tween_state.h"

namespace sc::detail {
namespace {

// e == 0 and e == 1 give the end points bit for bit.
Vector4 LerpExact(const Vector4& a, const Vector4& b, float e) {
  // Easing curves can overshoot, so e may lie outside [0, 1]; such values are extrapolated, not
  // clamped.
  if (e == 0.0f) return a;
  // In floats a + (b - a) can miss b by a rounding step, for instance when a is far larger than b.
  if (e == 1.0f) return b;
  return a + (b - a) * e;
}

// Axes whose bit is clear keep their current value, so other code can drive them while the tween
// runs. With only bit 0 set, x comes from value while y and z stay as they are.
Vector3 Masked(const Vector3& current, const Vector3& value, uint8_t axes) {
  if (axes == kAxisAll) return value;
  Vector3 out = current;
  for (int i = 0; i < 3; ++i)
    if (axes & (1u << i)) out[i] = value[i];
  return out;
}

Vector3 ReadPosition(const TweenState& tw, const Transform& tr) {
  return tw.isLocal ? tr.localPosition() : tr.position();
}
void WritePosition(const TweenState& tw, Transform& tr, const Vector3& p) {
  if (tw.isLocal)
    tr.SetLocalPosition(p);
  else
    tr.SetPosition(p);
}
Quaternion ReadRotation(const TweenState& tw, const Transform& tr) {
  return tw.isLocal ? tr.localRotation() : tr.rotation();
}
void WriteRotation(const TweenState& tw, Transform& tr, const Quaternion& q) {
  if (tw.isLocal)
    tr.SetLocalRotation(q);
  else
    tr.SetRotation(q);
}

// Whether someone else moved the value since we wrote `last` (world values read back with
// rounding, so tiny differences do not count).
bool ChangedByOthers(const Vector3& current, const Vector3& last) {
  // The tolerance grows with the largest component last written. With 99 as that component, scale
  // is 100 and a difference above about 0.001 counts as a change; near zero the leading 1 keeps
  // the limit at 1e-5.
  const Vector3 d = glm::abs(current - last);
  const float scale = 1.0f + std::fmax(std::fabs(last.x), std::fmax(std::fabs(last.y), std::fabs(last.z)));
  return std::fmax(d.x, std::fmax(d.y, d.z)) > 1e-5f * scale;
}

// Unselected axes are left out so that a speed refers to the movement really made. From (0, 5, 0)
// to (3, 9, 0) with only x selected the distance is 3, not 5. Value tweens pass threeAxes as
// false, so w, a colour's alpha, counts too.
float Distance(const Vector4& a, const Vector4& b, uint8_t axes, bool threeAxes) {
  Vector4 d = b - a;
  if (threeAxes) {
    d.w = 0.0f;
    for (int i = 0; i < 3; ++i)
      if (!(axes & (1u << i))) d[i] = 0.0f;
  }
  return glm::length(d);
}

// An axis with no amount skips the random call altogether.
float RandomOffset(float amount, float decay) {
  return amount == 0.0f ? 0.0f : Random::EffectRange(-std::fabs(amount), std::fabs(amount)) * decay;
}

Value ValueOf(const TweenState& tw, const Vector4& v) {
  switch (tw.valueKind) {
    case TweenValueKind::Float: return Value(v.x);
    case TweenValueKind::Vector2: return Value(Vector2(v.x, v.y));
    case TweenValueKind::Vector3: return Value(Vector3(v.x, v.y, v.z));
    case TweenValueKind::Color: return Value(Color(v));
  }
  return Value(v.x);
}

}  // namespace

// Must run before the first ApplyTween, which relies on the start, rest and last values stored
// here.
void BeginTween(TweenState& tw, Transform& tr) {
  float distance = -1.0f;  // stays negative for kinds without a distance (no speed)
  switch (tw.kind) {
    case TweenKind::Value:
      distance = Distance(tw.from, tw.to, kAxisAll, false);
      break;
    case TweenKind::Move:
      if (!tw.fixedStart) tw.from = Vector4(ReadPosition(tw, tr), 0.0f);
      distance = Distance(tw.from, tw.to, tw.axes, true);
      break;
    case TweenKind::MoveAdd:
      tw.last = Vector3(0.0f);
      distance = Distance(Vector4(0.0f), tw.to, kAxisAll, true);
      break;
    case TweenKind::Scale:
      tw.from = Vector4(tr.localScale(), 0.0f);
      distance = Distance(tw.from, tw.to, tw.axes, true);
      break;
    case TweenKind::Rotate: {
      // The end is reached the short way round on each axis.
      const Vector3 start = math::EulerAngles(ReadRotation(tw, tr));
      const Vector3 target(tw.to);
      Vector3 end = start;
      for (int i = 0; i < 3; ++i)
        if (tw.axes & (1u << i)) end[i] = start[i] + math::DeltaAngle(start[i], target[i]);
      tw.from = Vector4(start, 0.0f);
      tw.to = Vector4(end, 0.0f);
      distance = Distance(tw.from, tw.to, kAxisAll, true);
      break;
    }
    // Punches and shakes leave distance at -1, so a speed has no effect on them and tw.time stands
    // as given.
    case TweenKind::PunchScale:
      tw.base = tw.last = tr.localScale();
      break;
    case TweenKind::ShakePosition:
      tw.base = tw.last = ReadPosition(tw, tr);
      break;
    case TweenKind::ShakeRotation:
      tw.baseRotation = tw.lastRotation = ReadRotation(tw, tr);
      tw.last = Vector3(0.0f);
      break;
  }
  // A distance of 10 at speed 5 lasts 2 seconds. A tween already at its target gets time 0, which
  // StepOne completes at once.
  if (tw.speed > 0.0f && distance >= 0.0f) tw.time = distance / tw.speed;
}

bool ApplyTween(TweenState& tw, Transform& tr, float t) {
  switch (tw.kind) {
    case TweenKind::Value: {
      Component* target = tw.updateTarget.get();
      // Without a callback the tween still runs as a plain timer; with one, a destroyed target
      // ends it.
      if (!tw.onUpdate) return true;
      if (!target) return false;
      tw.onUpdate->call(*target, ValueOf(tw, LerpExact(tw.from, tw.to, tw.ease(t))));
      return true;
    }
    case TweenKind::Move: {
      const Vector3 v(LerpExact(tw.from, tw.to, tw.ease(t)));
      // The position is read again at each step, so the unselected axes follow whatever others
      // wrote since.
      WritePosition(tw, tr, Masked(ReadPosition(tw, tr), v, tw.axes));
      return true;
    }
    case TweenKind::MoveAdd: {
      const float e = tw.ease(t);
      const Vector3 offset = e == 1.0f ? Vector3(tw.to) : Vector3(tw.to) * e;
      // Only the difference from the offset already applied is moved, which leaves movement by
      // others intact. With to.x = 10, going from e = 0.25 to 0.5 translates x by 2.5; when e
      // falls, the difference is negative and takes the object back.
      tr.Translate(offset - tw.last, tw.space);
      tw.last = offset;
      return true;
    }
    case TweenKind::Scale: {
      const Vector3 v(LerpExact(tw.from, tw.to, tw.ease(t)));
      tr.SetLocalScale(Masked(tr.localScale(), v, tw.axes));
      return true;
    }
    case TweenKind::Rotate: {
      const Vector3 e(LerpExact(tw.from, tw.to, tw.ease(t)));
      WriteRotation(tw, tr, math::Euler(e));
      return true;
    }
    case TweenKind::PunchScale: {
      const Vector3 current = tr.localScale();
      // A change made by others moves the rest value by the same amount. If 1.2 was written over a
      // base of 1 and the scale now reads 2.2, the base becomes 2.
      if (ChangedByOthers(current, tw.last)) tw.base += current - tw.last;
      const float f = PunchCurve(t);
      const Vector3 v = f == 0.0f ? tw.base : tw.base + Vector3(tw.to) * f;
      tr.SetLocalScale(v);
      tw.last = v;
      return true;
    }
    case TweenKind::ShakePosition: {
      const Vector3 current = ReadPosition(tw, tr);
      if (ChangedByOthers(current, tw.last)) tw.base += current - tw.last;
      Vector3 v = tw.base;
      // Each step draws new offsets around the base, shrinking as t rises: at t = 0.75 a quarter
      // of the amount is left. At t = 1 the base itself is written, so no offset remains.
      if (t < 1.0f) {
        const float decay = 1.0f - t;
        v += Vector3(RandomOffset(tw.to.x, decay), RandomOffset(tw.to.y, decay), RandomOffset(tw.to.z, decay));
      }
      WritePosition(tw, tr, v);
      tw.last = v;
      return true;
    }
    case TweenKind::ShakeRotation: {
      const Quaternion current = ReadRotation(tw, tr);
      // q and -q are the same rotation, hence the absolute value of the dot product. The shake was
      // multiplied on the right of the base, so multiplying by its inverse on the right recovers
      // the new base.
      if (std::fabs(glm::dot(current, tw.lastRotation)) < 1.0f - 1e-6f)
        tw.baseRotation = current * math::Inverse(math::Euler(tw.last));
      Vector3 offset(0.0f);
      if (t < 1.0f) {
        const float decay = 1.0f - t;
        offset = Vector3(RandomOffset(tw.to.x, decay), RandomOffset(tw.to.y, decay), RandomOffset(tw.to.z, decay));
      }
      const Quaternion q = t < 1.0f ? tw.baseRotation * math::Euler(offset) : tw.baseRotation;
      WriteRotation(tw, tr, q);
      // Both must describe the same write: the next step compares with lastRotation and takes out
      // the Euler offset in last.
      tw.last = offset;
      tw.lastRotation = q;
      return true;
    }
  }
  return true;
}

}  // namespace sc::detail
