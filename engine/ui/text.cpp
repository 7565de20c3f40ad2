/*
 * Turns a text component into one UiText entry in the draw list, skipped when it is empty or fully
 * transparent.
 */
#include "engine/ui/text.h"

#include <glm/geometric.hpp>

namespace sc {

void Text::Emit(const UiDrawContext& ctx, UiDrawList& out) const {
  Color c = drawnColor(ctx.alpha);
  if (c.a <= 0.0f || text.empty()) return;
  UiText t;
  t.rect = ctx.geometry.ScreenBounds();
  t.text = text;
  t.pixelSize = fontSize * glm::length(ctx.geometry.toScreen.ay);
  t.color = c;
  t.alignment = alignment;
  t.wrap = wrap;
  t.outline = outline;
  t.outlineColor = outlineColor;
  // Scaled by the text's own alpha so the outline fades with it.
  t.outlineColor.a *= c.a;
  t.bold = bold;
  t.clip = ctx.clip;
  out.Add(std::move(t));
}

}  // namespace sc
