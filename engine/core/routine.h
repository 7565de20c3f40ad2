#pragma once
// Waiting routines: C++20 coroutines that run across frames.
//
//   Routine Blink() { co_await Wait(0.5f); ... co_await NextFrame(); ... }
//   StartCoroutine(Blink());
//
// A routine runs synchronously from StartCoroutine up to its first co_await. Waits are game time
// (they stand still at time scale 0) unless they say otherwise. A routine may co_await another
// Routine; the caller resumes when the inner one finishes.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

class Routine;
struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    Handle parent;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a routine from another one runs it as a nested step.
  bool await_ready() const noexcept { return !handle_; }
  std::coroutine_handle<> await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// What the innermost frame of a running routine waits for.
struct WaitCondition {
  enum class Kind { None, NextFrame, GameTime, RealTime, Predicate };
  Kind kind = Kind::None;
  int frame = 0;        // frame on which the wait began; never resumes in the same frame
  double until = 0.0;   // for the timed waits
  std::function<bool()> predicate;
};

// One started routine: the stack of nested frames (root first) and its current wait.
struct RoutineState {
  uint64_t id = 0;
  std::vector<Routine::Handle> stack;
  WaitCondition wait;
  bool finished = false;
  bool stopped = false;
  bool running = false;
  ~RoutineState();
};

namespace detail {
Routine::promise_type& PromiseOf(std::coroutine_handle<> h);
void SetWait(Routine::Handle h, WaitCondition condition);
}  // namespace detail

// Waits `seconds` of game time (scaled); Wait(0) resumes on the next frame.
struct Wait {
  float seconds;
  explicit Wait(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits real (unscaled) seconds.
struct WaitRealtime {
  float seconds;
  explicit WaitRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes on the first frame (after this one) on which the predicate holds.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Runs routines owned by components; the world resumes them once per frame.
class RoutineScheduler {
 public:
  using OwnerToken = const void*;

  // Starts the routine, running it up to its first suspension. Returns its id (0 if it finished
  // at once).
  uint64_t Start(Routine routine, OwnerToken owner, std::string name = {});
  void Stop(uint64_t id);
  void StopNamed(OwnerToken owner, std::string_view name);
  void StopAll(OwnerToken owner);
  bool IsRunning(uint64_t id) const;
  int CountOwnedBy(OwnerToken owner) const;
  size_t size() const { return entries_.size(); }

  // Resumes every routine whose wait is over; called once per frame.
  void ResumeDue();
  void Clear();

 private:
  struct Entry {
    std::unique_ptr<RoutineState> state;
    OwnerToken owner;
    std::string name;
  };
  static bool IsDue(const WaitCondition& w);
  static void RunUntilSuspended(RoutineState& state);
  void Compact();

  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  bool resuming_ = false;
};

}  // namespace sc
