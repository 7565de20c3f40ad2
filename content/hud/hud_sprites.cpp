/*
 * Looks the HUD's pictures up by name on the first call and keeps them in a function-local static,
 * so later calls return the same set.
 */
#include "content/hud/hud_sprites.h"

#include "content/sprites/sprite_library.h"

namespace content {

const HudSprites& MissionHudSprites() {
  static const HudSprites sprites{
      SpriteNamed("rounded_panel"),
      SpriteNamed("disc"),
      SpriteNamed("disc_small"),
      SpriteNamed("ring"),
      SpriteNamed("ring_thin"),
      SpriteNamed("fire_button"),
      SpriteNamed("scope_plain"),
      SpriteNamed("arrow_down"),
      {SpriteNamed("claw_marks_0"), SpriteNamed("claw_marks_1"), SpriteNamed("claw_marks_2")},
  };
  return sprites;
}

}  // namespace content
