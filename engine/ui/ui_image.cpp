/*
 * Turns an image component into one quad for the draw list, placing its corners through the node's
 * geometry.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace sc {

void UiImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  // This is the rect's full size only where the anchors coincide; stretched anchors add their span
  // to it.
  rt->sizeDelta = sprite->size();
}

void UiImage::Emit(const UiDrawContext& ctx, UiDrawList& out) const {
  Color c = drawnColor(ctx.alpha);
  if (c.a <= 0.0f) return;
  const UiGeometry& g = ctx.geometry;
  Vector2 mn = g.rectMin, size = g.rectSize;
  if (preserveAspect && sprite && type != UiImageType::Sliced) {
    Vector2 s = sprite->size();
    if (s.x > 0 && s.y > 0 && size.x > 0 && size.y > 0) {
      // The smaller ratio fits both sides: a 100 by 50 sprite in a 200 by 200 rect gets 2, is
      // drawn 200 by 100 and moves up by 50.
      float fit = std::min(size.x / s.x, size.y / s.y);
      Vector2 drawn = s * fit;
      mn += (size - drawn) * 0.5f;
      size = drawn;
    }
  }
  Vector2 mx = mn + size;

  UiQuad q;
  q.corners[0] = g.toScreen.Apply(mn);
  q.corners[1] = g.toScreen.Apply({mx.x, mn.y});
  q.corners[2] = g.toScreen.Apply(mx);
  q.corners[3] = g.toScreen.Apply({mn.x, mx.y});
  if (sprite) {
    q.image = sprite->image;
    q.source = sprite->rect;
    q.border = sprite->border;
  }
  // A zero or negative multiplier counts as 1, which avoids dividing by zero.
  q.borderScale = g.pixelScale() / (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f);
  q.color = c;
  q.type = type;
  q.fillMethod = fillMethod;
  q.fillOrigin = fillOrigin;
  q.fillAmount = math::Clamp01(fillAmount);
  q.fillClockwise = fillClockwise;
  q.clip = ctx.clip;
  out.Add(std::move(q));
}

}  // namespace sc
