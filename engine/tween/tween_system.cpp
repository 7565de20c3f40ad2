/*
 * Stores the tweens of a world and advances each one once per AfterRoutines call. StepOne waits
 * out the delay, lets BeginTween read the start values, then turns elapsed time into a cycle
 * position for ApplyTween and calls Complete when a cycle ends. Stopping only sets a flag, and
 * flagged tweens are erased after the loop, so callbacks can stop or add tweens while the list is
 * being walked.
 */
#include "engine/tween/tween_system.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace sc {
namespace {
constexpr double kTimeEpsilon = 1e-7;  // frame times summed in double land within this
constexpr double kShortestTime = 1e-6;  // shorter tweens complete at once, looping or not
}  // namespace

using detail::TweenState;

TweenSystem::TweenSystem(World&) {}
TweenSystem::~TweenSystem() = default;

// While stepping, new tweens go to added_, because growing tweens_ could move its elements away
// from the loop and from the reference StepOne holds.
TweenId TweenSystem::Add(TweenState tween) {
  tween.id = nextId_++;
  tween.createdFrame = Time::frameCount;
  const TweenId id = tween.id;
  (stepping_ ? added_ : tweens_).push_back(std::move(tween));
  return id;
}

// Covers added_ as well, so a tween started by a callback can be stopped or counted before it
// joins the main list.
template <class F>
void TweenSystem::ForEachLive(F&& f) {
  for (auto* list : {&tweens_, &added_})
    for (TweenState& tw : *list)
      if (!tw.stopped) f(tw);
}

template <class F>
void TweenSystem::ForEachLive(F&& f) const {
  for (auto* list : {&tweens_, &added_})
    for (const TweenState& tw : *list)
      if (!tw.stopped) f(tw);
}

void TweenSystem::Stop(TweenId id) {
  ForEachLive([id](TweenState& tw) {
    if (tw.id == id) tw.stopped = true;
  });
}

void TweenSystem::Stop(GameObject* owner, std::string_view name) {
  if (!owner) return;
  ForEachLive([owner, name](TweenState& tw) {
    if (tw.name == name && tw.owner.get() == owner) tw.stopped = true;
  });
}

void TweenSystem::StopAll(GameObject* owner) {
  if (!owner) return;
  ForEachLive([owner](TweenState& tw) {
    if (tw.owner.get() == owner) tw.stopped = true;
  });
}

void TweenSystem::StopAll() {
  ForEachLive([](TweenState& tw) { tw.stopped = true; });
}

bool TweenSystem::IsRunning(TweenId id) const {
  bool found = false;
  // A tween whose owner is gone stays listed until the next step, so the owner is checked here
  // too.
  ForEachLive([&](const TweenState& tw) { found |= tw.id == id && tw.owner.get() != nullptr; });
  return found;
}

int TweenSystem::Count(GameObject* owner) const {
  if (!owner) return 0;
  int n = 0;
  ForEachLive([&](const TweenState& tw) { n += tw.owner.get() == owner; });
  return n;
}

int TweenSystem::size() const {
  int n = 0;
  ForEachLive([&](const TweenState& tw) { n += tw.owner.get() != nullptr; });
  return n;
}

void TweenSystem::AfterRoutines() {
  stepping_ = true;
  for (TweenState& tw : tweens_)
    if (!tw.stopped && !StepOne(tw)) tw.stopped = true;
  stepping_ = false;
  std::erase_if(tweens_, [](const TweenState& tw) { return tw.stopped; });
  // Appending after the loop keeps creation order, and the new tweens are first stepped in the
  // next pass.
  if (!added_.empty()) {
    for (TweenState& tw : added_) tweens_.push_back(std::move(tw));
    added_.clear();
  }
}

// Callbacks run inside ApplyTween and Complete may stop tweens, start new ones (they wait in
// added_) or destroy objects, so nothing read before a callback is trusted after it.
bool TweenSystem::StepOne(TweenState& tw) {
  GameObject* owner = tw.owner.get();
  if (!owner) return false;
  double dt = 0.0;
  // In its creation frame a tween gets no time, but it is still stepped and can show its start
  // value.
  if (tw.createdFrame != Time::frameCount) dt = tw.ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
  Transform& tr = owner->transform();

  if (!tw.begun) {
    tw.delayLeft -= dt;
    if (tw.delayLeft > kTimeEpsilon) return true;
    // Time beyond the delay counts towards the first cycle: with 0.01 s left and a dt of 0.016,
    // the tween starts 0.006 s in.
    dt = std::max(0.0, -tw.delayLeft);
    tw.begun = true;
    detail::BeginTween(tw, tr);
  }

  tw.elapsed += dt;
  // Checked after BeginTween, which may have set the time from a speed. It also keeps a zero time
  // out of the divisions below.
  if (tw.time <= kShortestTime) {
    if (!detail::ApplyTween(tw, tr, 1.0f) || tw.stopped) return false;
    Complete(tw);
    return false;
  }
  if (tw.elapsed + kTimeEpsilon < tw.time) {
    const float t = static_cast<float>(tw.elapsed / tw.time);
    return detail::ApplyTween(tw, tr, tw.reversed ? 1.0f - t : t) && !tw.stopped;
  }

  // A cycle ended in this frame.
  if (tw.loop == LoopType::None) {
    if (!detail::ApplyTween(tw, tr, tw.reversed ? 0.0f : 1.0f) || tw.stopped) return false;
    Complete(tw);
    return false;
  }
  // A long frame may span several cycles. With time 0.5 and elapsed 1.6, three cycles have passed
  // and 0.1 remains; the odd count flips a ping-pong, so t = 0.2 is applied as 0.8. Complete still
  // runs once.
  const double cycles = std::floor((tw.elapsed + kTimeEpsilon) / tw.time);
  tw.elapsed = std::max(0.0, tw.elapsed - cycles * tw.time);
  if (tw.loop == LoopType::PingPong && std::fmod(cycles, 2.0) == 1.0) tw.reversed = !tw.reversed;
  const float t = static_cast<float>(tw.elapsed / tw.time);
  if (!detail::ApplyTween(tw, tr, tw.reversed ? 1.0f - t : t) || tw.stopped) return false;
  Complete(tw);
  return !tw.stopped;
}

void TweenSystem::Complete(TweenState& tw) {
  if (!tw.onComplete) return;
  // When the target has been destroyed the callback is skipped and the tween ends or loops as
  // usual.
  if (Component* target = tw.completeTarget.get()) tw.onComplete->call(*target, tw.completeArg);
}

}  // namespace sc
