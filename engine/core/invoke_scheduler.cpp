/*
 * Keeps delayed calls in a heap with the earliest due time at the front and fires them by method
 * name from RunDue. Cancelling only marks an entry, which leaves the heap order intact; marked
 * entries and those of dead components are dropped when they surface. RunDue moves due calls out
 * of the heap into running_ before calling any, so a called method can schedule or cancel freely.
 */
#include "engine/core/invoke_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace sc {

// The standard heap functions put the greatest element first, so ordering by "later" brings the
// earliest to the front; seq breaks ties in scheduling order.
bool InvokeScheduler::Later(const Entry& a, const Entry& b) {
  return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

void InvokeScheduler::Schedule(Component& target, std::string_view method, float delay, float period) {
  Entry e{Time::timeAsDouble + std::max(0.0f, delay), ++seq_, Time::frameCount, period, &target,
          target.lifeline(), std::string(method)};
  heap_.push_back(std::move(e));
  std::push_heap(heap_.begin(), heap_.end(), Later);
}

void InvokeScheduler::Cancel(const Component& target) {
  for (auto* list : {&heap_, &running_})
    for (auto& e : *list)
      if (e.target == &target) e.cancelled = true;
}

void InvokeScheduler::Cancel(const Component& target, std::string_view method) {
  for (auto* list : {&heap_, &running_})
    for (auto& e : *list)
      if (e.target == &target && e.method == method) e.cancelled = true;
}

// Looks only at the heap, so a one-shot call already taken into running_ no longer counts as
// pending.
bool InvokeScheduler::IsPending(const Component& target) const {
  for (auto& e : heap_)
    if (e.target == &target && !e.cancelled && e.life->alive) return true;
  return false;
}

bool InvokeScheduler::IsPending(const Component& target, std::string_view method) const {
  for (auto& e : heap_)
    if (e.target == &target && e.method == method && !e.cancelled && e.life->alive) return true;
  return false;
}

void InvokeScheduler::RunDue() {
  // The small slack lets a due time that rounding left just above the clock still fire.
  const double now = Time::timeAsDouble + 1e-9;
  const int frame = Time::frameCount;
  due_.clear();
  // Entries scheduled this frame wait, even with delay 0; they stay in the heap meanwhile.
  std::vector<Entry> notYet;
  while (!heap_.empty() && heap_.front().due <= now) {
    std::pop_heap(heap_.begin(), heap_.end(), Later);
    Entry e = std::move(heap_.back());
    heap_.pop_back();
    if (e.cancelled || !e.life->alive) continue;
    // Set aside rather than pushed back at once, or this loop would pop the same entry again
    // without end.
    if (e.frame >= frame)
      notYet.push_back(std::move(e));
    else
      due_.push_back(std::move(e));
  }
  for (auto& e : notYet) {
    heap_.push_back(std::move(e));
    std::push_heap(heap_.begin(), heap_.end(), Later);
  }
  std::sort(due_.begin(), due_.end(), [](const Entry& a, const Entry& b) { return a.seq < b.seq; });
  running_ = std::move(due_);
  due_.clear();
  for (size_t i = 0; i < running_.size(); ++i) {
    Entry& e = running_[i];
    // Checked again because an earlier call in this loop may have cancelled this entry or ended
    // its component.
    if (!e.life->alive || e.cancelled) continue;
    if (e.period >= 0.0f) {
      // Re-arm before calling so the call may cancel itself.
      Entry next = e;
      // Missed periods are not made up: due 1.0 with period 0.5 at time 3.0 gives 3.0, not 1.5.
      next.due = std::max(e.due + e.period, Time::timeAsDouble);
      next.seq = ++seq_;
      next.frame = frame;
      heap_.push_back(std::move(next));
      std::push_heap(heap_.begin(), heap_.end(), Later);
    }
    Component* target = e.target;
    // A copy, since the call may reach Clear() and destroy the entry that holds the name.
    std::string method = e.method;
    target->CallMethod(method);
  }
  running_.clear();
}

}  // namespace sc
