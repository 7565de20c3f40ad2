#pragma once
// Pictures of the front-end screens, by name: white (or, for the coin and the stars, coloured)
// pictures that the image colour tints, all from the interface sprite set (content/sprites),
// drawn once per process. Every front-end builder takes its pictures through this one function.
//
// Names: "panel", "panel_dim", "button", "button_round", "back", "circle", "ring", "arrow_down",
// "chevron_left", "chevron_right", "close", "lock", "star", "star_outline", "coin", "gear",
// "speaker", "reticle", "bullets", "compass", "silhouette_dino", "silhouette_deer",
// "silhouette_wild", "vignette", "gradient_up".
// An unknown name logs a warning and gives an empty sprite (the image draws as a plain colour).
#include <string_view>

#include "engine/ui/sprite.h"

namespace content {

sc::SpritePtr FrontendSprite(std::string_view name);

}  // namespace content
