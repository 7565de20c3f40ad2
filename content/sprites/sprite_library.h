#pragma once
// Every interface picture by name ("panel", "button", "icon_pause", "scope_1"...), drawn by our
// own code on first use and shared for the rest of the process. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"

namespace content {

// The sprite of a name; an unknown name logs an error and gives null.
sc::SpritePtr SpriteNamed(std::string_view name);
bool HasSprite(std::string_view name);
const std::vector<std::string>& SpriteNames();
// The sniper scope overlay for gun `n` (1-based; guns past the styles reuse them, gun 2 and up
// with the x-ray scope get "scope_xray" when `xray` is set).
sc::SpritePtr ScopeForGun(int n, bool xray = false);

}  // namespace content
