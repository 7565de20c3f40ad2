/*
 * Computes where interface objects lie by walking up to the topmost canvas and then laying out
 * each level downwards. GeometryOf does the work; rect, ScreenToLocal and the header's size and
 * corner queries recompute it on each call.
 */
#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace sc {

Vector2 RectTransform::anchoredPosition() const { return Vector2(transform().localPosition()); }

void RectTransform::SetAnchoredPosition(Vector2 p) {
  transform().SetLocalPosition(Vector3(p, transform().localPosition().z));
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  sizeDelta = max - min;
  // With min (10, 20), max (110, 60) and a centred pivot, the size is (100, 40) and the position
  // (60, 40).
  SetAnchoredPosition(min + sizeDelta * pivot);
}

Canvas* RectTransform::canvas() const {
  Canvas* root = nullptr;
  for (const GameObject* g = &gameObject(); g; g = g->parent())
    if (Canvas* c = g->GetComponent<Canvas>()) root = c;
  return root;
}

UiGeometry GeometryOf(const GameObject& obj) {
  // The chain from this object up to the root canvas; without a canvas the whole chain is laid
  // out inside a default canvas.
  std::vector<const GameObject*> chain;
  const Canvas* root = nullptr;
  size_t rootIndex = 0;
  for (const GameObject* g = &obj; g; g = g->parent()) {
    chain.push_back(g);
    if (const Canvas* c = g->GetComponent<Canvas>()) {
      // Overwritten by each higher canvas, so the topmost one wins.
      root = c;
      rootIndex = chain.size() - 1;
    }
  }
  UiGeometry g = root ? root->geometry() : Canvas::DefaultGeometry();
  size_t first = root ? rootIndex : chain.size();
  // Parents come before children. With the canvas at index 2 this lays out chain[1], then
  // chain[0]; the canvas itself supplied the starting geometry.
  for (size_t i = first; i-- > 0;) g = ChildGeometry(g, *chain[i]);
  return g;
}

UiGeometry RectTransform::geometry() const { return GeometryOf(gameObject()); }

UiRect RectTransform::rect() const {
  UiGeometry g = geometry();
  return {g.rectMin.x, g.rectMin.y, g.rectSize.x, g.rectSize.y};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
  UiGeometry g = geometry();
  return g.toScreen.degenerate() ? Vector2(0.0f) : g.toScreen.Inverse(screenPoint);
}

}  // namespace sc
