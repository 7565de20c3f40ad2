#pragma once
// A scrolling view: dragging inside the viewport moves the content (through its anchored
// position, i.e. its Transform's localPosition) on the enabled axes, and the content is clipped
// to the viewport when drawn and touched. A press on a button inside the view that turns into a
// drag (past the drag threshold) scrolls instead and cancels the button's click.
//
// Clamped movement keeps the content covering the viewport while dragging or when the position
// is set through normalizedPosition; code that sets the content's position directly is obeyed.
// normalizedPosition: x 0 shows the content's left edge, 1 its right edge; y 0 its bottom, 1 its top.
// The viewport (default: this object) needs a graphic to catch drags between the content's
// widgets; an invisible one sets raycastWhenTransparent.
#include <climits>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_binding.h"

namespace sc {

enum class ScrollMovement { Unrestricted, Clamped };

class ScrollRect : public Component, public PointerEventHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // empty: this object
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Clamped;
  bool clipContent = true;
  // Called with the normalised position (Vector2) when a drag or a setter moves the content.
  UiBindingList onValueChanged;

  GameObject& viewportObject() const;
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x) { SetAxis(0, x); }
  void SetVerticalNormalizedPosition(float y) { SetAxis(1, y); }

  uint32_t pointerEvents() const override { return kPointerBeginDrag | kPointerDrag | kPointerEndDrag; }
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 private:
  struct Bounds {
    Vector2 min{0.0f}, max{0.0f};
    Vector2 size() const { return max - min; }
  };
  // The viewport's rect and the content's bounds, in the viewport's local space.
  bool ComputeBounds(Bounds& view, Bounds& contentBounds) const;
  // Moves the content by `offset` given in the viewport's local space.
  void MoveContent(Vector2 viewportOffset);
  void ClampContent();
  void SetAxis(int axis, float n);
  Vector2 PointInContentParent(Vector2 screenPoint) const;

  int dragPointer_ = INT_MIN;
  Vector2 dragStartPointer_{0.0f};
  Vector2 dragStartContent_{0.0f};
};

}  // namespace sc
