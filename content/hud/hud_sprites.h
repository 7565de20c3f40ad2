#pragma once
// The pictures of the mission HUD, from the interface sprite set (content/sprites): white shapes
// with soft edges that the image colour tints, the plain scope lens, the tutorial arrow and the
// claw scratches. Drawn on the first mission load and shared by every later one.
#include <vector>

#include "engine/ui/sprite.h"

namespace content {

struct HudSprites {
  sc::SpritePtr panel;      // rounded, nine-sliced at its corner radius, with a darker rim
  sc::SpritePtr disc;       // a filled disc with a darker rim
  sc::SpritePtr smallDisc;  // the same, 32 pixels (minimap blips)
  sc::SpritePtr ring;       // radial meters
  sc::SpritePtr thinRing;   // the minimap's rim
  sc::SpritePtr fireButton;
  sc::SpritePtr scope;      // the lens until the rifle's own picture is set
  sc::SpritePtr arrow;      // points down
  std::vector<sc::SpritePtr> scratches;  // three slants of claw marks
};

const HudSprites& MissionHudSprites();

}  // namespace content
