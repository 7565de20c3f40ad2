#pragma once
// A picture (or a plain colour rectangle when it has no sprite) filling its rect. (The name
// keeps it apart from sc::Image, the RGBA picture of engine/core.)
//
// Types: Simple stretches the sprite over the rect (preserveAspect fits it inside, centred);
// Sliced keeps the sprite's nine-slice borders at their size in canvas units (one sprite pixel
// per canvas unit, divided by pixelsPerUnitMultiplier); Filled shows the part given by
// fillAmount (0..1) by fillMethod from fillOrigin (see UiQuad), drawn by the renderer.
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace sc {

class UiImage : public Graphic {
 public:
  UiImage() = default;
  explicit UiImage(SpritePtr s) : sprite(std::move(s)) {}

  SpritePtr sprite;
  UiImageType type = UiImageType::Simple;
  UiFillMethod fillMethod = UiFillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float pixelsPerUnitMultiplier = 1.0f;

  // Sets the rect's size to the sprite's pixel size.
  void SetNativeSize();

  void Emit(const UiDrawContext& ctx, UiDrawList& out) const override;
};

}  // namespace sc
