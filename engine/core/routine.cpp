/*
 * Runs coroutines across frames. A Routine owns its suspended coroutine frame until Start or an
 * awaiting routine releases it; from then on the stack in RoutineState owns it. Awaiting a wait
 * stores a WaitCondition in that state, and ResumeDue resumes the innermost coroutine of each
 * routine whose condition is met. Stopping sets a flag, and Compact frees the state together with
 * its coroutine frames.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace sc {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Logs and swallows the exception; the routine then ends as usual, so a routine awaiting it
// carries on as if it had succeeded.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("routine failed: {}", e.what());
  } catch (...) {
    Log::Error("routine failed with an unknown exception");
  }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.parent) {
    // A nested routine ends: drop its frame and continue the caller.
    Handle parent = p.parent;
    if (p.state && !p.state->stack.empty() && p.state->stack.back() == h) p.state->stack.pop_back();
    // The promise lives in this coroutine frame, so the parent handle had to be copied out before
    // the frame goes.
    h.destroy();
    return parent;
  }
  // A root routine stays suspended here; ~RoutineState destroys its frame.
  if (p.state) p.state->finished = true;
  return std::noop_coroutine();
}

// Moves the child onto the parent's stack and returns it, so it starts at once. The emptied
// Routine object no longer destroys it.
std::coroutine_handle<> Routine::await_suspend(Handle parent) {
  Handle child = Release();
  child.promise().parent = parent;
  child.promise().state = parent.promise().state;
  if (RoutineState* s = parent.promise().state) s->stack.push_back(child);
  return child;
}

RoutineState::~RoutineState() {
  // Innermost frames first; each frame still owns nothing else of ours.
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
  stack.clear();
}

namespace detail {
// Stamps the current frame for every kind of wait, which is what lets IsDue hold each one back
// until a later frame.
void SetWait(Routine::Handle h, WaitCondition condition) {
  condition.frame = Time::frameCount;
  if (RoutineState* s = h.promise().state) s->wait = std::move(condition);
}
}  // namespace detail

void Wait::await_suspend(Routine::Handle h) const {
  WaitCondition c;
  c.kind = WaitCondition::Kind::GameTime;
  c.until = Time::timeAsDouble + seconds;
  detail::SetWait(h, std::move(c));
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
  WaitCondition c;
  c.kind = WaitCondition::Kind::RealTime;
  c.until = Time::unscaledTimeAsDouble + seconds;
  detail::SetWait(h, std::move(c));
}

void NextFrame::await_suspend(Routine::Handle h) const {
  WaitCondition c;
  c.kind = WaitCondition::Kind::NextFrame;
  detail::SetWait(h, std::move(c));
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  WaitCondition c;
  c.kind = WaitCondition::Kind::Predicate;
  c.predicate = predicate;
  detail::SetWait(h, std::move(c));
}

uint64_t RoutineScheduler::Start(Routine routine, OwnerToken owner, std::string name) {
  if (!routine.valid()) return 0;
  auto state = std::make_unique<RoutineState>();
  state->id = nextId_++;
  Routine::Handle h = routine.Release();
  h.promise().state = state.get();
  state->stack.push_back(h);
  RoutineState& s = *state;
  // Listed before the first step, so that code inside the routine can already stop it by owner or
  // name. The state sits on the heap, so s stays valid when entries_ grows.
  entries_.push_back({std::move(state), owner, std::move(name)});
  RunUntilSuspended(s);
  const uint64_t id = s.id;
  if (s.finished || s.stopped) {
    // Finishing at once gives 0; being stopped during the first step still gives the id.
    const bool finishedAtOnce = s.finished && !s.stopped;
    if (!resuming_) Compact();  // frees s
    return finishedAtOnce ? 0 : id;
  }
  return id;
}

void RoutineScheduler::RunUntilSuspended(RoutineState& state) {
  if (state.stack.empty() || state.stopped) return;
  state.wait = {};
  // Keeps Compact from destroying a coroutine that is still executing, as when a routine stops
  // itself in its first step.
  state.running = true;
  state.stack.back().resume();
  state.running = false;
}

bool RoutineScheduler::IsDue(const WaitCondition& w) {
  switch (w.kind) {
    case WaitCondition::Kind::None:
      return true;
    case WaitCondition::Kind::NextFrame:
      return Time::frameCount > w.frame;
    case WaitCondition::Kind::GameTime:
      // The 1e-9 absorbs rounding: Wait(0.5f) begun at 10.0 is due at 10.5, and a clock at
      // 10.4999999999 already counts.
      return Time::frameCount > w.frame && Time::timeAsDouble >= w.until - 1e-9;
    case WaitCondition::Kind::RealTime:
      return Time::frameCount > w.frame && Time::unscaledTimeAsDouble >= w.until - 1e-9;
    case WaitCondition::Kind::Predicate:
      return Time::frameCount > w.frame && (!w.predicate || w.predicate());
  }
  return true;
}

void RoutineScheduler::ResumeDue() {
  resuming_ = true;
  // Routines started while resuming have already run their first step.
  const size_t n = entries_.size();
  // Uses indexes because a resumed routine may start others and grow entries_. Stop, StopNamed and
  // StopAll only mark while resuming_ is set, so they do not shift positions.
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = entries_[i].state.get();
    if (s->finished || s->stopped) continue;
    if (!IsDue(s->wait)) continue;
    RunUntilSuspended(*s);
  }
  resuming_ = false;
  Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const Entry& e) {
    return (e.state->finished || e.state->stopped) && !e.state->running;
  });
}

void RoutineScheduler::Stop(uint64_t id) {
  for (auto& e : entries_)
    if (e.state->id == id) e.state->stopped = true;
  if (!resuming_) Compact();
}

void RoutineScheduler::StopNamed(OwnerToken owner, std::string_view name) {
  for (auto& e : entries_)
    if (e.owner == owner && e.name == name) e.state->stopped = true;
  if (!resuming_) Compact();
}

void RoutineScheduler::StopAll(OwnerToken owner) {
  for (auto& e : entries_)
    if (e.owner == owner) e.state->stopped = true;
  if (!resuming_) Compact();
}

// A stopped entry that Compact has not removed yet counts as not running, though size() still
// includes it.
bool RoutineScheduler::IsRunning(uint64_t id) const {
  for (const auto& e : entries_)
    if (e.state->id == id) return !e.state->finished && !e.state->stopped;
  return false;
}

int RoutineScheduler::CountOwnedBy(OwnerToken owner) const {
  int n = 0;
  for (const auto& e : entries_)
    n += e.owner == owner && !e.state->finished && !e.state->stopped;
  return n;
}

void RoutineScheduler::Clear() {
  for (auto& e : entries_) e.state->stopped = true;
  Compact();
}

}  // namespace sc
