/*
 * Scrolls content inside a viewport by changing the content's anchored position, from a drag or
 * from a normalised position. ComputeBounds measures both rectangles in the viewport's local
 * space, MoveContent carries an offset from there into the content's parent space, and
 * ClampContent uses the two to close gaps at the edges. One pointer drags at a time: OnBeginDrag
 * stores the starting points that OnDrag measures from until OnEndDrag.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/game_object.h"

namespace sc {

GameObject& ScrollRect::viewportObject() const {
  RectTransform* v = viewport.get();
  return v ? v->gameObject() : gameObject();
}

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& contentBounds) const {
  RectTransform* c = content.get();
  if (!c) return false;
  UiGeometry vg = GeometryOf(viewportObject());
  if (vg.toScreen.degenerate()) return false;
  view = {vg.rectMin, vg.rectMin + vg.rectSize};
  auto corners = c->GetWorldCorners();
  Vector2 first = vg.toScreen.Inverse(corners[0]);
  contentBounds = {first, first};
  // Rotated content can have its extremes at any corner, so the bounds take in all four.
  for (const Vector2& s : corners) {
    Vector2 p = vg.toScreen.Inverse(s);
    contentBounds.min = glm::min(contentBounds.min, p);
    contentBounds.max = glm::max(contentBounds.max, p);
  }
  return true;
}

void ScrollRect::MoveContent(Vector2 viewportOffset) {
  RectTransform* c = content.get();
  if (!c || viewportOffset == Vector2(0.0f)) return;
  // Through the screen into the content's parent space (they are usually the same space).
  UiGeometry vg = GeometryOf(viewportObject());
  Vector2 screenVec = vg.toScreen.ApplyVector(viewportOffset);
  GameObject* parent = c->gameObject().parent();
  Vector2 local = screenVec;
  if (parent) {
    UiGeometry pg = GeometryOf(*parent);
    if (pg.toScreen.degenerate()) return;
    // Adding the origin before inverting cancels the transform's translation, so a direction is
    // converted rather than a point.
    local = pg.toScreen.Inverse(pg.toScreen.origin + screenVec);
  }
  c->SetAnchoredPosition(c->anchoredPosition() + local);
}

void ScrollRect::ClampContent() {
  if (movementType != ScrollMovement::Clamped) return;
  Bounds view, cb;
  if (!ComputeBounds(view, cb)) return;
  Vector2 pivot = content->pivot;
  Vector2 offset(0.0f);
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
    // Content smaller than the view counts as view-sized, placed by its pivot.
    float excess = view.size()[a] - cb.size()[a];
    // For a view 100 tall, content 60 tall and pivot y 1, the excess of 40 is all added below, so
    // the content's top lines up with the view's.
    if (excess > 0.0f) {
      cb.min[a] -= excess * pivot[a];
      cb.max[a] += excess * (1.0f - pivot[a]);
    }
    float minOffset = view.min[a] - cb.min[a];
    float maxOffset = view.max[a] - cb.max[a];
    // With the view at 0 to 100 and content at 10 to 210, minOffset is -10 and the content moves
    // back to 0 to 200. Gaps within 0.001 are left alone.
    if (minOffset < -0.001f)
      offset[a] = minOffset;
    else if (maxOffset > 0.001f)
      offset[a] = maxOffset;
  }
  MoveContent(offset);
}

Vector2 ScrollRect::normalizedPosition() const {
  Bounds view, cb;
  if (!ComputeBounds(view, cb)) return Vector2(0.0f);
  Vector2 n(0.0f);
  for (int a = 0; a < 2; ++a) {
    float range = cb.size()[a] - view.size()[a];
    // A view of 0 to 100 over content from -50 to 250 gives 50 / 200 = 0.25. Content that fits has
    // no range to divide by and reports 0.
    n[a] = range > 0.0f ? (view.min[a] - cb.min[a]) / range : 0.0f;
  }
  return n;
}

void ScrollRect::SetAxis(int a, float n) {
  Bounds view, cb;
  if (!ComputeBounds(view, cb)) return;
  float range = cb.size()[a] - view.size()[a];
  if (range <= 0.0f) return;
  Vector2 offset(0.0f);
  offset[a] = (view.min[a] - n * range) - cb.min[a];
  MoveContent(offset);
  ClampContent();
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetAxis(0, p.x);
  SetAxis(1, p.y);
}

Vector2 ScrollRect::PointInContentParent(Vector2 screenPoint) const {
  GameObject* parent = content ? content->gameObject().parent() : nullptr;
  if (!parent) return screenPoint;
  UiGeometry pg = GeometryOf(*parent);
  return pg.toScreen.degenerate() ? Vector2(0.0f) : pg.toScreen.Inverse(screenPoint);
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  // INT_MIN means no drag is running, since -1 is already the mouse. A second pointer cannot take
  // over a running drag.
  if (!content || dragPointer_ != INT_MIN) return;
  dragPointer_ = e.pointerId;
  dragStartPointer_ = PointInContentParent(e.pressPosition);  // the content follows the finger from the press
  dragStartContent_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  RectTransform* c = content.get();
  if (!c || e.pointerId != dragPointer_) return;
  // Measured from the start of the drag, not from the last event, so after overshooting a clamped
  // edge the content meets the finger again at the same point.
  Vector2 delta = PointInContentParent(e.position) - dragStartPointer_;
  if (!horizontal) delta.x = 0.0f;
  if (!vertical) delta.y = 0.0f;
  Vector2 before = c->anchoredPosition();
  c->SetAnchoredPosition(dragStartContent_ + delta);
  ClampContent();
  if (c->anchoredPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(const PointerEventData& e) {
  if (e.pointerId == dragPointer_) dragPointer_ = INT_MIN;
}

}  // namespace sc
