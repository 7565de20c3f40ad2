#pragma once
// The creature viewer: the thirteen dinosaurs standing in a row on a flat, lit ground (layer 8,
// which their body controllers' ground rays probe), under the render test's sky and sun. Each
// has its body controller; the first (the raptor) has AI off and follows the keys, the others
// AI on and stand. The main camera carries cam_cs with the creatures as its targets, in row
// order, so the panel's "Change Dino" walks along the row.
#include <array>
#include <string_view>

#include "engine/core/scene_manager.h"

namespace content {

// The species (catalogue names) in the viewer's order.
inline constexpr std::array<std::string_view, 13> kViewerSpecies = {
    "Raptor",       "Pteranodon",  "Oviraptor", "Stegosaurus",     "Ankylosaurus", "Spinosaurus", "Brachiosaurus",
    "Compsognathus", "T-Rex",      "Dilophosaurus", "Parasaurolophus", "Dimetrodon", "Triceratops"};

// Every creature faces this way (degrees about Y): toward the viewer's camera, a little aside.
inline constexpr float kViewerFacing = 150.0f;

void BuildViewerScene(sc::SceneBuild& build);

}  // namespace content
