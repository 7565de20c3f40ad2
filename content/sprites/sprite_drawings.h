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

// Flat pictures painted pixel by pixel (pixel_shading.h), white with a darker rim unless said.
// A rounded panel nine-sliced at its corner radius: the rim and the fill at their grey levels.
Drawn FlatPanel(int radius, float rimLevel, float fillLevel);
Drawn Disc(int size);
// A ring of the given thickness (radial meters, the minimap's rim), no rim shade.
Drawn FlatRing(int size, int thickness);
// The fire button: a disc with a reticle cut into it.
Drawn FireButton(int size);
// A black scope picture with a clear lens and a fine cross-hair whose centre is left open.
Drawn PlainScope(int size);
// A solid arrow pointing down (tutorial pointers).
Drawn ArrowDown(int size);
// Three dark red claw marks across the picture, slanted by `variant` (0..2).
Drawn ClawMarks(int variant, int size);

// The front end's: the mode cards' animal silhouettes (320 × 200), a reticle, three bullets, a
// compass, list chevrons, and the screen shades (a wide vignette, a gradient rising to black).
enum class Animal { Dino, Deer, Wild };
Drawn Silhouette(Animal animal);
Drawn Reticle(int size);
Drawn Bullets(int size);
Drawn Compass(int size);
Drawn Chevron(int size, bool left);
Drawn WideVignette();
Drawn GradientUp();

}  // namespace content::drawings
