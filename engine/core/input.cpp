/*
 * Turns input events into per-frame state. The event calls only append to queue_, and nothing they
 * report is visible until Sample replays the queue in order, after clearing what belonged to the
 * previous frame. Sample keeps a press and its release from landing in the same frame by holding
 * the release back, so code that polls once a frame still sees a short tap. The queries afterwards
 * only read the sampled state.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/world.h"

namespace sc {

InputState& Input::state() { return World::current().input(); }

void InputState::TouchBegin(int id, Vector2 p) { queue_.push_back({Event::Kind::TouchBegin, id, p}); }
void InputState::TouchMove(int id, Vector2 p) { queue_.push_back({Event::Kind::TouchMove, id, p}); }
void InputState::TouchEnd(int id, Vector2 p) { queue_.push_back({Event::Kind::TouchEnd, id, p}); }
void InputState::PointerMove(Vector2 p) { queue_.push_back({Event::Kind::PointerMove, 0, p}); }
void InputState::PointerButton(int b, bool down) {
  Event e{Event::Kind::Button, b};
  e.down = down;
  queue_.push_back(e);
}
void InputState::Scroll(float d) {
  Event e{Event::Kind::Scroll};
  e.amount = d;
  queue_.push_back(e);
}
void InputState::Key(KeyCode k, bool down) {
  Event e{Event::Kind::Key, static_cast<int>(k)};
  e.down = down;
  queue_.push_back(e);
}

// Queues ordinary release events instead of clearing state, so the up flags and ended touches
// still appear, at the next Sample.
void InputState::ReleaseAll() {
  for (const Touch& t : touches_)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) TouchEnd(t.fingerId, t.position);
  for (int b = 0; b < 8; ++b)
    if (ButtonIn(held_, b)) PointerButton(b, false);
  for (size_t k = 1; k < keys_.size(); ++k)
    if (keys_[k] & kHeld) Key(static_cast<KeyCode>(k), false);
}

const Touch* InputState::FindTouch(int id) const {
  for (const Touch& t : touches_)
    if (t.fingerId == id) return &t;
  return nullptr;
}

void InputState::Sample() {
  // An ended touch therefore stays visible for exactly one frame, the one in which its end was
  // sampled.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2(0.0f);
  }
  pointerDelta_ = Vector2(0.0f);
  scroll_ = 0.0f;
  down_ = up_ = 0;
  // Keeps only the held bit, so down and up last a single frame.
  for (auto& k : keys_) k &= kHeld;

  // A release of something pressed this frame (and all that follows for it) waits a frame.
  std::vector<Event> deferred;
  // Once one event of a finger, button or key is deferred, its later ones must follow or they
  // would overtake it. The group (0 touch, 1 button, 2 key) keeps finger 0 and button 0 apart.
  std::set<std::pair<int, int>> held;  // (kind group, id) deferred from here on
  auto defer = [&](const Event& e, int group) {
    deferred.push_back(e);
    held.insert({group, e.id});
  };
  for (const Event& e : queue_) {
    switch (e.kind) {
      case Event::Kind::TouchBegin:
      case Event::Kind::TouchMove:
      case Event::Kind::TouchEnd: {
        if (held.count({0, e.id})) {
          deferred.push_back(e);
          break;
        }
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == e.id; });
        if (e.kind == Event::Kind::TouchBegin && it == touches_.end()) {
          touches_.push_back({e.id, e.position, Vector2(0.0f), TouchPhase::Began});
          break;
        }
        if (it == touches_.end()) break;
        // With a begin and an end queued together, this frame shows Began, the next shows Ended,
        // and the one after drops the touch.
        if (e.kind == Event::Kind::TouchEnd && it->phase == TouchPhase::Began) {
          defer(e, 0);
          break;
        }
        // Deltas add up over the queue: a touch at x = 10 moved to 13 and then 15 reports 3 + 2 =
        // 5. A touch that began this frame keeps its Began phase even when it moves.
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        if (e.kind == Event::Kind::TouchEnd)
          it->phase = TouchPhase::Ended;
        else if (it->phase != TouchPhase::Began)
          it->phase = TouchPhase::Moved;
        break;
      }
      case Event::Kind::PointerMove:
        pointerDelta_ += e.position - pointer_;
        pointer_ = e.position;
        break;
      case Event::Kind::Scroll:
        scroll_ += e.amount;
        break;
      case Event::Kind::Button: {
        // The button masks are eight bits wide, so other numbers are dropped before the shift.
        if (e.id < 0 || e.id >= 8) break;
        if (held.count({1, e.id})) {
          deferred.push_back(e);
          break;
        }
        uint8_t bit = static_cast<uint8_t>(1u << e.id);
        if (e.down) {
          // A repeated down for a button already held is ignored, so down_ is raised once per
          // press.
          if (!(held_ & bit)) {
            held_ |= bit;
            down_ |= bit;
          }
        } else if (down_ & bit) {
          defer(e, 1);
        } else if (held_ & bit) {
          held_ &= static_cast<uint8_t>(~bit);
          up_ |= bit;
        }
        break;
      }
      case Event::Kind::Key: {
        size_t k = Index(static_cast<KeyCode>(e.id));
        // Slot 0 never takes any state, which is why ReleaseAll starts at 1.
        if (k == 0) break;
        if (held.count({2, e.id})) {
          deferred.push_back(e);
          break;
        }
        if (e.down) {
          if (!(keys_[k] & kHeld)) keys_[k] = kHeld | kDown;
        } else if (keys_[k] & kDown) {
          defer(e, 2);
        } else if (keys_[k] & kHeld) {
          keys_[k] = kUp;
        }
        break;
      }
    }
  }
  // Deferred events become the head of the queue, so they replay before anything that arrives
  // later.
  queue_ = std::move(deferred);
}

// Counts mouse buttons as well as keys, but not touches.
bool InputState::anyKeyDown() const {
  if (down_) return true;
  for (auto k : keys_)
    if (k & kDown) return true;
  return false;
}

// Opposite keys cancel out, and D together with the right arrow sums to 2 and is clamped to 1. The
// mouse axes are scaled but not clamped, so a pointer move of 20 reads as 2. An unknown name reads
// as 0.
float InputState::GetAxis(std::string_view name) const {
  auto key = [&](KeyCode k) { return GetKey(k) ? 1.0f : 0.0f; };
  if (name == "Horizontal")
    return std::clamp(key(KeyCode::D) + key(KeyCode::RightArrow) - key(KeyCode::A) - key(KeyCode::LeftArrow),
                      -1.0f, 1.0f);
  if (name == "Vertical")
    return std::clamp(key(KeyCode::W) + key(KeyCode::UpArrow) - key(KeyCode::S) - key(KeyCode::DownArrow),
                      -1.0f, 1.0f);
  if (name == "Mouse X") return pointerDelta_.x * 0.1f;
  if (name == "Mouse Y") return pointerDelta_.y * 0.1f;
  if (name == "Mouse ScrollWheel") return scroll_ * 0.1f;
  return 0.0f;
}

// Keys pack their flags into one byte each while the mouse has a separate mask per flag, so the
// flag picks the mask for the mouse and is tested directly for a key.
bool InputState::ButtonState(std::string_view name, uint8_t flag) const {
  auto mouse = [&](int b) {
    uint8_t m = flag == kHeld ? held_ : flag == kDown ? down_ : up_;
    return ButtonIn(m, b);
  };
  if (name == "Fire1")
    return mouse(0) || (keys_[Index(KeyCode::LeftControl)] & flag);
  if (name == "Jump") return keys_[Index(KeyCode::Space)] & flag;
  return false;
}

bool InputState::GetButton(std::string_view n) const { return ButtonState(n, kHeld); }
bool InputState::GetButtonDown(std::string_view n) const { return ButtonState(n, kDown); }
bool InputState::GetButtonUp(std::string_view n) const { return ButtonState(n, kUp); }

}  // namespace sc
