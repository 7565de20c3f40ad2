/*
 * Turns each step's list of touching pairs into enter, stay and exit calls. Update sorts the new
 * pairs by id, merges them with the sorted pairs in active_, replaces that list and only then
 * sends the calls; Leave ends the pairs of a single collider between updates. The receivers run
 * game code that can switch off or destroy colliders in the middle of a pass, so references are
 * held as Ref and looked at again between calls.
 */
#include "engine/physics/detail/trigger_tracker.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/proxies.h"
#include "engine/physics/rigidbody.h"

namespace sc::detail {
namespace {

enum class Event { Enter, Stay, Exit };

void SendTo(GameObject& obj, Collider& other, Event e) {
  if (!obj.activeInHierarchy() || obj.destroying()) return;
  // Copy: a receiver may add or remove components.
  std::vector<Ref<Component>> receivers;
  for (Component* c : obj.GetComponents<Component>()) receivers.emplace_back(c);
  Ref<Collider> otherRef(&other);
  for (auto& r : receivers) {
    Component* c = r.get();
    // Checked anew for each receiver, since an earlier one may have destroyed this component or
    // the other collider.
    if (!c || !otherRef) continue;
    switch (e) {
      case Event::Enter:
        c->OnTriggerEnter(other);
        break;
      case Event::Stay:
        c->OnTriggerStay(other);
        break;
      case Event::Exit:
        c->OnTriggerExit(other);
        break;
    }
  }
}

// The collider's own object, then its Rigidbody's object when that is an ancestor.
void Send(Collider& self, Collider& other, Event e) {
  GameObject& own = self.gameObject();
  Rigidbody* rb = self.attachedRigidbody();
  GameObject* bodyObject = rb ? &rb->gameObject() : nullptr;
  Ref<Collider> selfRef(&self);
  SendTo(own, other, e);
  if (bodyObject && bodyObject != &own && selfRef) SendTo(*bodyObject, other, e);
}

}  // namespace

void TriggerTracker::Update(std::vector<Touch>& touching) {
  // Normalise and sort this step's pairs.
  std::vector<Pair> now;
  now.reserve(touching.size());
  for (const Touch& t : touching) {
    Collider* a = t.a;
    Collider* b = t.b;
    uint64_t ia = a->physicsId(), ib = b->physicsId();
    // The smaller id goes first, so that touches (7, 3) and (3, 7) both become the pair (3, 7) and
    // the duplicate can be removed.
    if (ia > ib) {
      std::swap(a, b);
      std::swap(ia, ib);
    }
    now.push_back({ia, ib, Ref<Collider>(a), Ref<Collider>(b)});
  }
  auto less = [](const Pair& x, const Pair& y) {
    return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
  };
  std::sort(now.begin(), now.end(), less);
  now.erase(
      std::unique(now.begin(), now.end(),
                  [](const Pair& x, const Pair& y) { return x.idA == y.idA && x.idB == y.idB; }),
      now.end());

  std::vector<Pair> exits, enters, stays;
  size_t i = 0, j = 0;
  while (i < active_.size() || j < now.size()) {
    // Both lists are sorted alike, so one pass sorts out the pairs. With active_ holding (1,2),
    // (1,5) and now holding (1,5), (2,3), the pair (1,2) exits, (1,5) stays and (2,3) enters.
    if (j == now.size() || (i < active_.size() && less(active_[i], now[j]))) {
      exits.push_back(active_[i++]);
    } else if (i == active_.size() || less(now[j], active_[i])) {
      enters.push_back(now[j++]);
    } else {
      stays.push_back(now[j++]);
      ++i;
    }
  }
  // Replaced before any call goes out, so that IsActive and a Leave made from within a call work
  // on this step's pairs.
  active_ = std::move(now);

  for (Pair& p : exits) {
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    // A pair with a side already gone gets no exit calls from here.
    if (!a || !b) continue;
    Send(*a, *b, Event::Exit);
    if (p.a && p.b) Send(*b, *a, Event::Exit);
  }
  // Enter and stay go out only while the pair is still in contact: a call may have switched
  // one side off (its exits are already sent).
  for (auto* list : {&enters, &stays}) {
    const Event e = list == &enters ? Event::Enter : Event::Stay;
    for (Pair& p : *list) {
      if (!IsActive(p.idA, p.idB)) continue;
      Send(*p.a.get(), *p.b.get(), e);
      if (IsActive(p.idA, p.idB)) Send(*p.b.get(), *p.a.get(), e);
    }
  }
}

bool TriggerTracker::IsActive(uint64_t idA, uint64_t idB) const {
  // The binary search relies on the order by (idA, idB), which Update sets up and the erasing in
  // Leave keeps.
  auto it = std::lower_bound(active_.begin(), active_.end(), std::pair{idA, idB},
                             [](const Pair& p, const std::pair<uint64_t, uint64_t>& k) {
                               return p.idA != k.first ? p.idA < k.first : p.idB < k.second;
                             });
  return it != active_.end() && it->idA == idA && it->idB == idB && it->a && it->b;
}

void TriggerTracker::Leave(Collider& c, bool notify) {
  const uint64_t id = c.physicsId();
  std::vector<Pair> ended;
  // The pairs leave active_ before any exit is sent, so a nested Leave for the same collider finds
  // nothing and no exit goes out twice.
  std::erase_if(active_, [&](Pair& p) {
    if (p.idA != id && p.idB != id) return false;
    ended.push_back(p);
    return true;
  });
  if (!notify) return;
  Ref<Collider> self(&c);
  for (Pair& p : ended) {
    Collider* other = p.idA == id ? p.b.get() : p.a.get();
    if (!other || !self) continue;
    if (other->isActiveAndEnabled()) Send(*other, c, Event::Exit);
    // The leaver's own object hears of it only when it stays active (its collider alone went off).
    if (self && p.a && p.b) Send(c, *other, Event::Exit);
  }
}

}  // namespace sc::detail
