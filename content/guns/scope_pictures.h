#pragma once
// The scope pictures the mission HUD shows over the view in scope view, one per sniper rifle
// (GameManager::spr_Scopes): black beyond a round lens that darkens towards its rim, and the
// rifle's reticle. Rifles with the x-ray scope get a thin teal ring inside the rim. Each picture is
// drawn once per style and size and then shared.
#include <vector>

#include "content/guns/gun_catalogue.h"
#include "engine/ui/sprite.h"

namespace content {

inline constexpr int kScopePictureSize = 1024;

sc::SpritePtr ScopePicture(ScopeStyle style, bool xray, int size = kScopePictureSize);
sc::SpritePtr ScopePicture(const GunSpec& gun, int size = kScopePictureSize);
// One picture per sniper rifle, gun 1 first.
std::vector<sc::SpritePtr> ScopePictures(const GunCatalogue& catalogue, int size = kScopePictureSize);

}  // namespace content
