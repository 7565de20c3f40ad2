#pragma once
// Where an interface node sits on screen: the affine map from its local space (canvas units,
// origin at its pivot) to screen pixels (bottom-left origin), and its rectangle in that space.
#include <array>

#include "engine/core/math.h"
#include "engine/ui/ui_draw_list.h"

namespace sc {

class GameObject;

struct UiAffine {
  Vector2 ax{1.0f, 0.0f};  // image of the local x axis
  Vector2 ay{0.0f, 1.0f};  // image of the local y axis
  Vector2 origin{0.0f};

  Vector2 Apply(Vector2 p) const { return origin + ax * p.x + ay * p.y; }
  Vector2 ApplyVector(Vector2 v) const { return ax * v.x + ay * v.y; }
  float determinant() const { return ax.x * ay.y - ay.x * ax.y; }
  // Collapsed to a line or a point (zero scale): nothing can be seen or touched.
  bool degenerate() const;
  // The local point that maps to `p`; the map must not be degenerate.
  Vector2 Inverse(Vector2 p) const;
  // The map of a child whose local map (into this node's space) is `local`.
  UiAffine Then(const UiAffine& local) const {
    return {ApplyVector(local.ax), ApplyVector(local.ay), Apply(local.origin)};
  }
};

struct UiGeometry {
  UiAffine toScreen;
  Vector2 rectMin{0.0f};   // the rect in local space (relative to the pivot)
  Vector2 rectSize{0.0f};

  // Screen corners: bottom-left, bottom-right, top-right, top-left.
  std::array<Vector2, 4> Corners() const;
  Vector2 Centre() const { return toScreen.Apply(rectMin + rectSize * 0.5f); }
  bool Contains(Vector2 screenPoint) const;
  // Axis-aligned screen bounds of the corners.
  UiRect ScreenBounds() const;
  // Mean screen pixels per local unit.
  float pixelScale() const;
};

// The geometry of `child` inside its parent's geometry, from the child's RectTransform (or, for
// an object without one, a rect filling the parent) and its Transform's position, rotation and scale.
UiGeometry ChildGeometry(const UiGeometry& parent, const GameObject& child);

// Screen rects: intersection (empty when they do not overlap) and point test.
UiRect Intersect(const UiRect& a, const UiRect& b);
inline bool RectContains(const UiRect& r, Vector2 p) {
  return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.width && p.y <= r.y + r.height;
}

}  // namespace sc
