#pragma once
// Touches, pointer, keys and named axes, sampled once per frame. Positions are pixels from the
// bottom-left corner of the screen (y grows upward). Tests, the bot and the platform window all
// feed input through the same injection calls.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace sc {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0.0f};
  Vector2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode : int {
  None = 0,
  A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space = ' ', Return = '\r', Escape = 27, Backspace = 8, Tab = '\t',
  UpArrow = 256, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

class InputState {
 public:
  // Injection: events take effect at the next Sample(). A press and release that arrive in the
  // same frame are seen on two frames, so every press is visible.
  void TouchBegin(int fingerId, Vector2 position);
  void TouchMove(int fingerId, Vector2 position);
  void TouchEnd(int fingerId, Vector2 position);
  void PointerMove(Vector2 position);
  void PointerButton(int button, bool down);
  void Scroll(float delta);
  void Key(KeyCode key, bool down);
  void ReleaseAll();

  // Called by the world at the start of each frame.
  void Sample();

  // Reading.
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch* FindTouch(int fingerId) const;
  Vector2 mousePosition() const { return pointer_; }
  Vector2 mouseDelta() const { return pointerDelta_; }
  float scrollDelta() const { return scroll_; }
  bool GetMouseButton(int b) const { return ButtonIn(held_, b); }
  bool GetMouseButtonDown(int b) const { return ButtonIn(down_, b); }
  bool GetMouseButtonUp(int b) const { return ButtonIn(up_, b); }
  bool GetKey(KeyCode k) const { return keys_[Index(k)] & kHeld; }
  bool GetKeyDown(KeyCode k) const { return keys_[Index(k)] & kDown; }
  bool GetKeyUp(KeyCode k) const { return keys_[Index(k)] & kUp; }
  bool anyKeyDown() const;
  // "Horizontal", "Vertical" (keys, -1..1), "Mouse X", "Mouse Y" (pointer motion), "Mouse ScrollWheel".
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const { return GetAxis(name); }
  // "Fire1" (left button, left control), "Jump" (space).
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;

 private:
  enum : uint8_t { kHeld = 1, kDown = 2, kUp = 4 };
  struct Event {
    enum class Kind { TouchBegin, TouchMove, TouchEnd, PointerMove, Button, Scroll, Key } kind;
    int id = 0;
    Vector2 position{0.0f};
    float amount = 0.0f;
    bool down = false;
  };
  static size_t Index(KeyCode k) {
    int i = static_cast<int>(k);
    return i > 0 && i < static_cast<int>(KeyCode::Count) ? static_cast<size_t>(i) : 0;
  }
  static bool ButtonIn(uint8_t mask, int b) { return b >= 0 && b < 8 && (mask >> b) & 1; }
  bool ButtonState(std::string_view name, uint8_t flag) const;

  std::vector<Event> queue_;
  std::vector<Touch> touches_;
  Vector2 pointer_{0.0f};
  Vector2 pointerDelta_{0.0f};
  float scroll_ = 0.0f;
  uint8_t held_ = 0, down_ = 0, up_ = 0;
  std::array<uint8_t, static_cast<size_t>(KeyCode::Count)> keys_{};
};

// Static access to the running world's input.
class Input {
 public:
  static InputState& state();
  static const std::vector<Touch>& touches() { return state().touches(); }
  static int touchCount() { return state().touchCount(); }
  static Touch GetTouch(int index) { return state().touches().at(static_cast<size_t>(index)); }
  static Vector2 mousePosition() { return state().mousePosition(); }
  static bool GetMouseButton(int b) { return state().GetMouseButton(b); }
  static bool GetMouseButtonDown(int b) { return state().GetMouseButtonDown(b); }
  static bool GetMouseButtonUp(int b) { return state().GetMouseButtonUp(b); }
  static bool GetKey(KeyCode k) { return state().GetKey(k); }
  static bool GetKeyDown(KeyCode k) { return state().GetKeyDown(k); }
  static bool GetKeyUp(KeyCode k) { return state().GetKeyUp(k); }
  static float GetAxis(std::string_view n) { return state().GetAxis(n); }
  static bool GetButton(std::string_view n) { return state().GetButton(n); }
  static bool GetButtonDown(std::string_view n) { return state().GetButtonDown(n); }
  static bool GetButtonUp(std::string_view n) { return state().GetButtonUp(n); }
};

// The screen (or window) size in pixels; the platform keeps it current.
struct Screen {
  static inline int width = 1280;
  static inline int height = 720;
  static inline float dpi = 96.0f;
  static inline bool fullScreen = false;
  // Seconds of inactivity before the device dims; -1 never sleeps.
  static inline int sleepTimeout = -2;
};

}  // namespace sc
