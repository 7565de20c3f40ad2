#pragma once
// The root of an interface tree, drawn over the 3D view.
//
// Canvas units: the tree is laid out on a canvas of referenceResolution (1920×1080) units that is
// scaled to the screen. With ScaleWithScreenSize the scale factor blends the width ratio and the
// height ratio logarithmically by matchWidthOrHeight: 0 matches the width, 1 (the default) the
// height. The game is landscape, so matching the height keeps every widget's size constant in
// proportion to the screen's height, and wider screens simply get a wider canvas (a 2400×1080
// window gives a 2400×1080-unit canvas at scale 1; 1280×720 gives 1920×1080 units at 2/3).
// Expand takes the smaller of the two ratios, so the whole reference canvas always fits: a
// screen wider than 16:9 gets a wider canvas, a narrower one (4:3) a taller one (1920×1440).
//
// Several canvases draw in sortOrder (higher on top; equal orders in creation order). A Canvas
// below another Canvas is laid out as part of its parent's tree; only root canvases sort.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_geometry.h"

namespace sc {

enum class CanvasScaleMode { ScaleWithScreenSize, Expand, ConstantPixelSize };

class Canvas : public Component {
 public:
  Canvas();
  ~Canvas() override;

  Vector2 referenceResolution{1920.0f, 1080.0f};
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  float matchWidthOrHeight = 1.0f;
  float constantScaleFactor = 1.0f;  // ConstantPixelSize only
  int sortOrder = 0;

  // Screen pixels per canvas unit for the current Screen size.
  float scaleFactor() const;
  float ScaleFactorFor(Vector2 screenSize) const;
  // The canvas size in canvas units (the screen divided by the scale factor).
  Vector2 size() const;
  // The geometry of the canvas object itself: local space is canvas units from the bottom-left.
  UiGeometry geometry() const;
  // The same for a canvas with default settings (used for trees that have no Canvas).
  static UiGeometry DefaultGeometry();

  // Registration order, for stable sorting among equal sort orders.
  uint64_t serial() const { return serial_; }
  // True when no ancestor carries a Canvas.
  bool isRootCanvas() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t serial_;
};

}  // namespace sc
