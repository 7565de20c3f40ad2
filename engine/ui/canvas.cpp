/*
 * Works out how many screen pixels a canvas unit takes and builds the root geometry from it. The
 * screen size is read on each call, so a resize needs no notification. Enabling and disabling add
 * the canvas to and remove it from the UiSystem.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/ui/ui_system.h"

namespace sc {
namespace {
uint64_t gNextSerial = 1;

// At least 1 in each direction, so the logarithms and divisions below stay finite.
Vector2 ScreenSize() {
  return {static_cast<float>(Screen::width > 0 ? Screen::width : 1),
          static_cast<float>(Screen::height > 0 ? Screen::height : 1)};
}

UiGeometry GeometryFor(float scale, Vector2 screen) {
  UiGeometry g;
  g.toScreen = {Vector2(scale, 0.0f), Vector2(0.0f, scale), Vector2(0.0f)};
  g.rectMin = Vector2(0.0f);
  g.rectSize = screen / scale;
  return g;
}
}  // namespace

Canvas::Canvas() : serial_(gNextSerial++) {}
Canvas::~Canvas() = default;

float Canvas::ScaleFactorFor(Vector2 screen) const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  if (scaleMode == CanvasScaleMode::Expand)
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  float logW = std::log2(screen.x / referenceResolution.x);
  float logH = std::log2(screen.y / referenceResolution.y);
  // On a 3840×1080 screen with the default reference, logW is 1 and logH is 0; a match of 0.5
  // gives 2^0.5, about 1.41.
  return std::exp2(logW + (logH - logW) * math::Clamp01(matchWidthOrHeight));
}

float Canvas::scaleFactor() const { return ScaleFactorFor(ScreenSize()); }

Vector2 Canvas::size() const { return ScreenSize() / scaleFactor(); }

UiGeometry Canvas::geometry() const { return GeometryFor(scaleFactor(), ScreenSize()); }

UiGeometry Canvas::DefaultGeometry() {
  Vector2 screen = ScreenSize();
  return GeometryFor(screen.y / 1080.0f, screen);  // the defaults: 1920×1080, matching the height
}

bool Canvas::isRootCanvas() const {
  // The search starts at the parent so that the canvas does not find itself.
  GameObject* p = gameObject().parent();
  return !p || !p->GetComponentInParent<Canvas>();
}

void Canvas::OnEnable() { world().Service<UiSystem>().Register(this); }

void Canvas::OnDisable() {
  // The service may already be gone, and then there is nothing to unregister from.
  if (auto* ui = world().FindService<UiSystem>()) ui->Unregister(this);
}

}  // namespace sc
