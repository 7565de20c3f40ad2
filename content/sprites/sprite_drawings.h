#pragma once
// The interface pictures, each drawn by code into a fresh image. Icons are white with a dark
// outline so a UiImage colour can tint them; panels, buttons and bars carry nine-slice borders.
#include "engine/core/image.h"
#include "engine/core/math.h"

namespace content::drawings {

struct Drawn {
  sc::ImagePtr image;
  sc::Vector4 border{0.0f};  // left, bottom, right, top
};

// Panels, buttons, bars, sliders, minimap pieces.
Drawn Panel(bool light);
Drawn Button();
Drawn RoundButton();
Drawn Circle(bool outline);
Drawn Glow();
Drawn Bar(bool fill, int height);
Drawn SliderHandle();
Drawn Vignette();
Drawn MiniMapFrame();
Drawn MiniMapMarker();
Drawn MiniMapPlayer();

enum class IconKind {
  Pause, Play, Retry, Next, Home, XRay, SoundOn, SoundOff, Lock, Star, StarEmpty, Coin, Close, Back, Settings,
  Reload, Fire, Check, Heart
};
Drawn Icon(IconKind kind);

// Full scope overlays (black outside the lens, reticle inside) and small reticles.
enum class ScopeStyle { Duplex, MilDot, German, CircleDot, Chevron, XRay };
Drawn Scope(ScopeStyle style);
Drawn AssaultReticle();
Drawn DotReticle();
Drawn HitMarker();
// Claw marks across the screen when a creature strikes.
Drawn Scratch();

}  // namespace content::drawings
