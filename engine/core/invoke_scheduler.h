#pragma once
// Delayed and repeating calls by method name, on game time.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace sc {

class Component;

class InvokeScheduler {
 public:
  void Schedule(Component& target, std::string_view method, float delay, float period);
  void Cancel(const Component& target);
  void Cancel(const Component& target, std::string_view method);
  bool IsPending(const Component& target) const;
  bool IsPending(const Component& target, std::string_view method) const;
  size_t size() const { return heap_.size(); }

  // Runs the calls that are due, in the order they were scheduled; a repeating call fires at
  // most once per frame.
  void RunDue();
  void Clear() {
    heap_.clear();
    running_.clear();
  }

 private:
  struct Entry {
    double due;
    uint64_t seq;
    int frame;  // never fires on the frame it was scheduled
    float period;  // < 0: once
    Component* target;
    std::shared_ptr<detail::Lifeline> life;
    std::string method;
    bool cancelled = false;
  };
  static bool Later(const Entry& a, const Entry& b);

  std::vector<Entry> heap_;
  std::vector<Entry> due_;
  std::vector<Entry> running_;
  uint64_t seq_ = 0;
};

}  // namespace sc
