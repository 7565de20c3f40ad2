/*
 * Translates the picture names used by the front-end screens into those of the shared sprite
 * library, so a screen can keep asking for "gear" while the table decides that "icon_settings" is
 * shown.
 */
#include "content/menu/frontend_sprites.h"

#include <string_view>
#include <utility>

#include "content/sprites/sprite_library.h"
#include "engine/core/log.h"

namespace content {

namespace {

// Front-end names and the interface sprite set's pictures they show.
constexpr std::pair<std::string_view, std::string_view> kPictures[] = {
    {"panel", "rounded_panel"},
    {"panel_dim", "rounded_panel_dim"},
    {"button", "button"},
    {"button_round", "button_round"},
    {"back", "icon_back"},
    {"circle", "circle"},
    {"ring", "ring"},
    {"arrow_down", "arrow_down"},
    {"chevron_left", "chevron_left"},
    {"chevron_right", "chevron_right"},
    {"close", "icon_close"},
    {"lock", "icon_lock"},
    {"check", "icon_check"},
    {"star", "icon_star"},
    {"star_outline", "icon_star_empty"},
    {"coin", "icon_coin"},
    {"gear", "icon_settings"},
    {"speaker", "icon_sound_on"},
    {"reticle", "reticle"},
    {"bullets", "bullets"},
    {"compass", "compass"},
    {"silhouette_dino", "silhouette_dino"},
    {"silhouette_deer", "silhouette_deer"},
    {"silhouette_wild", "silhouette_wild"},
    {"vignette", "vignette_wide"},
    {"gradient_up", "gradient_up"},
};

}  // namespace

// Compares names exactly, case included, and stops at the first match: "coin" asks the library for
// "icon_coin", while "icon_coin" itself is in no left column and ends in the warning. A caller
// must accept a null sprite.
sc::SpritePtr FrontendSprite(std::string_view name) {
  for (const auto& [ours, shared] : kPictures)
    if (name == ours) return SpriteNamed(shared);
  sc::Log::Warning("front-end sprite '{}' is not drawn; the image shows a plain colour", name);
  return nullptr;
}

}  // namespace content
