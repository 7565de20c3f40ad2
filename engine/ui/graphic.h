#pragma once
// Base of the widgets that draw (Image, Text). A graphic draws and catches touches only while it
// is enabled, its object is active and no ancestor is at zero scale.
//
// Touches: a graphic with raycastTarget catches the touches on its rect, hiding what lies below.
// A graphic whose drawn alpha (colour × canvas groups) is 0 lets touches through, so faded-out
// overlays never block the HUD; set raycastWhenTransparent for an invisible touch zone.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_geometry.h"

namespace sc {

class RectTransform;

// What the tree walk knows about a graphic when it is drawn.
struct UiDrawContext {
  UiGeometry geometry;
  float alpha = 1.0f;            // product of the canvas groups above
  std::optional<UiRect> clip;    // scroll view clipping, screen pixels
};

inline Color MultiplyColor(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  bool raycastWhenTransparent = false;
  // Multiplied into the colour by a Selectable for its state (pressed, disabled); kept apart from
  // `color` so that fades of the colour and press tints never overwrite each other.
  Color stateTint = Color::White();

  void SetAlpha(float a) { color.a = a; }
  RectTransform* rectTransform() const;
  // The colour drawn under canvas groups of the given alpha.
  Color drawnColor(float groupAlpha) const {
    Color c = MultiplyColor(color, stateTint);
    c.a *= groupAlpha;
    return c;
  }

  virtual void Emit(const UiDrawContext& ctx, UiDrawList& out) const = 0;
};

}  // namespace sc
