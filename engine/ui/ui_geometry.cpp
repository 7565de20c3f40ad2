/*
 * Computes where interface nodes lie on screen and tests points against them. ChildGeometry
 * combines a parent's geometry with the child's anchors, pivot and transform, so geometries are
 * built from the root downwards. The other methods read the result: corners and bounds map local
 * points to pixels, while Contains maps a pixel back.
 */
#include "engine/ui/ui_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace sc {

bool UiAffine::degenerate() const { return std::fabs(determinant()) < 1e-12f; }

// Solves ax * x + ay * y = p - origin by Cramer's rule. With axes (2, 0) and (0, 2) and origin
// (10, 10), the point (14, 12) gives (2, 1).
Vector2 UiAffine::Inverse(Vector2 p) const {
  float det = determinant();
  Vector2 d = p - origin;
  return {(d.x * ay.y - d.y * ay.x) / det, (ax.x * d.y - ax.y * d.x) / det};
}

std::array<Vector2, 4> UiGeometry::Corners() const {
  Vector2 mn = rectMin, mx = rectMin + rectSize;
  return {toScreen.Apply(mn), toScreen.Apply({mx.x, mn.y}), toScreen.Apply(mx), toScreen.Apply({mn.x, mx.y})};
}

bool UiGeometry::Contains(Vector2 screenPoint) const {
  // Must precede Inverse, which divides by the determinant.
  if (toScreen.degenerate()) return false;
  Vector2 l = toScreen.Inverse(screenPoint) - rectMin;
  return l.x >= 0.0f && l.y >= 0.0f && l.x <= rectSize.x && l.y <= rectSize.y;
}

UiRect UiGeometry::ScreenBounds() const {
  auto c = Corners();
  Vector2 mn = c[0], mx = c[0];
  for (const Vector2& p : c) {
    mn = glm::min(mn, p);
    mx = glm::max(mx, p);
  }
  return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

// The determinant is the area factor, so its root is the geometric mean of the scales: 2 and 8
// give 4.
float UiGeometry::pixelScale() const { return std::sqrt(std::fabs(toScreen.determinant())); }

UiGeometry ChildGeometry(const UiGeometry& parent, const GameObject& child) {
  const Transform& t = child.transform();
  const RectTransform* rt = child.GetComponent<RectTransform>();
  Vector2 aMin = rt ? rt->anchorMin : Vector2(0.0f);
  Vector2 aMax = rt ? rt->anchorMax : Vector2(1.0f);
  Vector2 pivot = rt ? rt->pivot : Vector2(0.5f);
  Vector2 sizeDelta = rt ? rt->sizeDelta : Vector2(0.0f);

  // Equal anchors leave sizeDelta as the whole size; anchors 0 to 1 in a parent 800 wide with a
  // sizeDelta of -40 give 760.
  Vector2 size = parent.rectSize * (aMax - aMin) + sizeDelta;
  Vector2 anchorRef = parent.rectMin + parent.rectSize * (aMin + (aMax - aMin) * pivot);
  Vector2 position = anchorRef + Vector2(t.localPosition());

  // Rotation and scale about the pivot; any rotation out of the screen plane is seen flattened.
  glm::mat3 r = glm::mat3_cast(t.localRotation());
  const Vector3& s = t.localScale();
  UiAffine local{Vector2(r[0].x, r[0].y) * s.x, Vector2(r[1].x, r[1].y) * s.y, position};

  UiGeometry g;
  g.toScreen = parent.toScreen.Then(local);
  g.rectSize = size;
  // The pivot is the local origin: a width of 100 with pivot 0.5 runs from -50 to 50.
  g.rectMin = -pivot * size;
  return g;
}

UiRect Intersect(const UiRect& a, const UiRect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace sc
