#pragma once
// The rectangle of an interface object, laid out inside its parent's rectangle.
//
// - anchorMin / anchorMax: where the rect's corners attach in the parent, as fractions of the
//   parent's size (equal anchors: a fixed-size rect placed at one point; 0 and 1: stretched).
// - sizeDelta: the size in canvas units (for stretched axes: how much larger than the anchors).
// - pivot: the point of the rect (fractions of its size) that the position places and about
//   which scale and rotation apply.
// - The anchored position IS the Transform's localPosition (x, y; z is ignored): the pivot's
//   offset, in canvas units, from the anchors' reference point. Tweens that move an object's
//   localPosition therefore move the widget in canvas units, and tweens of localScale or the
//   local Z rotation scale or turn it about its pivot.
// An object under a canvas without a RectTransform fills its parent's rect.
#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_geometry.h"

namespace sc {

class Canvas;
class GameObject;

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f};
  Vector2 anchorMax{0.5f};
  Vector2 pivot{0.5f};
  Vector2 sizeDelta{100.0f, 100.0f};

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 p);  // keeps localPosition.z
  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Edges relative to the anchors (Unity's offsetMin / offsetMax): sets sizeDelta and the
  // anchored position so the rect's lower-left corner sits at `min` and upper-right at `max`.
  void SetOffsets(Vector2 min, Vector2 max);
  Vector2 offsetMin() const { return anchoredPosition() - sizeDelta * pivot; }
  Vector2 offsetMax() const { return anchoredPosition() + sizeDelta * (Vector2(1.0f) - pivot); }

  // Layout, computed from the root canvas down (a tree without a Canvas uses the defaults).
  UiGeometry geometry() const;
  // The rect in local canvas units, relative to the pivot.
  UiRect rect() const;
  Vector2 size() const { return geometry().rectSize; }
  // Screen corners (pixels, bottom-left origin): bottom-left, bottom-right, top-right, top-left.
  std::array<Vector2, 4> GetWorldCorners() const { return geometry().Corners(); }
  Vector2 screenCentre() const { return geometry().Centre(); }
  bool Contains(Vector2 screenPoint) const { return geometry().Contains(screenPoint); }
  // The local point (canvas units, relative to the pivot) under a screen point.
  Vector2 ScreenToLocal(Vector2 screenPoint) const;

  // The root canvas this rect is drawn by, or null.
  Canvas* canvas() const;
};

// The layout of any object of an interface tree (with or without a RectTransform).
UiGeometry GeometryOf(const GameObject& obj);

}  // namespace sc
