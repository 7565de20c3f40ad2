#pragma once
// Trigger contacts from one physics step to the next: enter on the first step two colliders touch
// (one of them a trigger), stay on every later step, exit on the first step they no longer touch
// or at once when one of them is switched off or destroyed. Both sides hear of it: every component
// on each collider's object, and on the object of its Rigidbody when that is an ancestor.
#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace sc {
class Collider;
}

namespace sc::detail {

class TriggerTracker {
 public:
  struct Touch {
    Collider* a;
    Collider* b;
  };

  // Compares this step's touching pairs with the last step's and sends the calls.
  void Update(std::vector<Touch>& touching);
  // `c` leaves the world now: every contact of it ends, with the exit calls when `notify`.
  void Leave(Collider& c, bool notify);
  int count() const { return static_cast<int>(active_.size()); }

 private:
  struct Pair {
    uint64_t idA, idB;
    Ref<Collider> a, b;
  };
  bool IsActive(uint64_t idA, uint64_t idB) const;
  std::vector<Pair> active_;  // sorted by (idA, idB)
};

}  // namespace sc::detail
