/*
 * Appends an object's own graphics before its children's, depth first and in sibling order, so
 * later entries lie on top. Inherited alpha, touch blocking and clip travel down in a WalkState
 * passed by value, so a change made in one branch stays out of its siblings. Each root starts with
 * a fresh state.
 */
#include "engine/ui/ui_tree_walk.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"

namespace sc {
namespace {

struct WalkState {
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  std::optional<UiRect> clip;
  const GameObject* pendingViewport = nullptr;  // a scroll view's viewport further down
};

bool ZeroScale(const Transform& t) {
  const Vector3& s = t.localScale();
  return std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f;
}

void Walk(GameObject& obj, const UiGeometry& geometry, WalkState state, std::vector<UiGraphicEntry>& out) {
  obj.ForEachComponent<CanvasGroup>([&state](const CanvasGroup& group) {
    if (!group.isActiveAndEnabled()) return;
    // Under an inherited alpha of 0.5, a group of 0.5 gives 0.25, while one that ignores its
    // parents gives 0.5.
    if (group.ignoreParentGroups) {
      state.alpha = group.alpha;
      state.blocksRaycasts = group.blocksRaycasts;
    } else {
      state.alpha *= group.alpha;
      state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts;
    }
  });
  if (ScrollRect* scroll = obj.GetComponent<ScrollRect>(); scroll && scroll->clipContent && scroll->isActiveAndEnabled())
    state.pendingViewport = &scroll->viewportObject();
  // Tested after the scroll view sets it, so a scroll view that is its own viewport clips at once,
  // its own graphics included.
  if (state.pendingViewport == &obj) {
    UiRect bounds = geometry.ScreenBounds();
    state.clip = state.clip ? Intersect(*state.clip, bounds) : bounds;
    state.pendingViewport = nullptr;
  }

  // Must come before the graphics below, whose touch test reads the drawn colour.
  obj.ForEachComponent<Selectable>([](Selectable& s) {
    if (s.isActiveAndEnabled()) s.PrepareLayout();
  });

  // Clips only shrink further down, so nothing below an empty one shows.
  if (state.clip && (state.clip->width <= 0.0f || state.clip->height <= 0.0f)) return;

  obj.ForEachComponent<Graphic>([&](Graphic& g) {
    if (!g.isActiveAndEnabled()) return;
    UiGraphicEntry& e = out.emplace_back();
    e.graphic = Ref<Graphic>(&g);
    e.context = {geometry, state.alpha, state.clip};
    // A graphic with zero final alpha is still listed but catches touches only with
    // raycastWhenTransparent.
    e.catchesTouches = state.blocksRaycasts && g.raycastTarget &&
                       (g.raycastWhenTransparent || g.drawnColor(state.alpha).a > 0.0f);
  });

  for (Transform* child : obj.transform().children()) {
    GameObject& c = child->gameObject();
    if (!c.activeInHierarchy() || c.destroying() || ZeroScale(*child)) continue;
    UiGeometry g = ChildGeometry(geometry, c);
    if (g.toScreen.degenerate()) continue;
    Walk(c, g, state, out);
  }
}

}  // namespace

void WalkCanvases(const std::vector<Canvas*>& canvases, std::vector<UiGraphicEntry>& out) {
  out.clear();
  for (Canvas* canvas : canvases)
    if (!ZeroScale(canvas->transform())) Walk(canvas->gameObject(), canvas->geometry(), WalkState{}, out);
}

}  // namespace sc
