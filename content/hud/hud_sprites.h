#pragma once
// Interface pictures drawn by code: white shapes with soft edges (tinted by the image colour),
// the scope overlay, tutorial arrows and claw scratches. Each call draws a fresh picture.
#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace content {

// A rounded rectangle, nine-sliced at its corner radius, with a slightly darker rim.
sc::SpritePtr RoundedPanelSprite(int radius = 24);
// A filled disc with a darker rim.
sc::SpritePtr CircleSprite(int size = 128);
// A ring of the given thickness (for radial meters).
sc::SpritePtr RingSprite(int size = 128, int thickness = 14);
// The fire button: a disc with a reticle cut into it.
sc::SpritePtr FireButtonSprite(int size = 192);
// A square scope picture: black outside the lens, a clear lens with a fine cross-hair whose
// centre is left open.
sc::SpritePtr ScopeSprite(int size = 512);
// A solid arrow pointing down (tutorial pointers).
sc::SpritePtr ArrowSprite(int size = 96);
// Three claw marks across the picture, shaped by `variant`.
sc::SpritePtr ScratchSprite(int variant, int size = 256);

}  // namespace content
