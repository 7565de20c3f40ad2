#pragma once
// Pointer events the UiSystem delivers to components. A component takes part by also deriving
// from PointerEventHandler and saying which events it wants; each event goes to the nearest
// object, from the touched graphic up through its ancestors, that has a switched-on handler for
// it, and to every such handler on that object.
//
// Guarantees: every Enter is followed by one Exit and every Down by one Up for the same pointer,
// even if the handler's object was switched off or hidden in between (as long as it lives).
#include <cstdint>

#include "engine/core/math.h"

namespace sc {

class GameObject;

enum PointerEvent : uint32_t {
  kPointerEnter = 1u << 0,
  kPointerExit = 1u << 1,
  kPointerDown = 1u << 2,
  kPointerUp = 1u << 3,
  kPointerClick = 1u << 4,
  kPointerBeginDrag = 1u << 5,
  kPointerDrag = 1u << 6,
  kPointerEndDrag = 1u << 7,
};

// The pointer id of the mouse; touches use their finger ids (0 and up).
inline constexpr int kMousePointerId = -1;

struct PointerEventData {
  int pointerId = 0;
  Vector2 position{0.0f};       // screen pixels, bottom-left origin
  Vector2 delta{0.0f};          // movement since the previous frame
  Vector2 pressPosition{0.0f};  // where the press began
  GameObject* hit = nullptr;    // the topmost graphic's object under the pointer, or null
};

class PointerEventHandler {
 public:
  virtual ~PointerEventHandler() = default;
  // The PointerEvent bits this handler receives.
  virtual uint32_t pointerEvents() const = 0;
  // False: dragging starts with the first movement instead of after the drag threshold.
  virtual bool usesDragThreshold() const { return true; }

  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace sc
