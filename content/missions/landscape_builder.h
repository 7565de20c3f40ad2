#pragma once
// Builds a mission landscape in the world being built: sky, fog and sun; the ground mesh with
// its collider; and trees, rocks and bushes planted as instances of shared meshes, one object per
// chunk of ground, with colliders on the trees and rocks near the play area so they stop shots.
#include <vector>

#include "content/missions/clear_zones.h"
#include "content/missions/landscape_style.h"
#include "content/missions/terrain.h"

namespace sc {
class GameObject;
}

namespace content {

inline constexpr int kGroundLayer = 8;

// Render settings (sky gradient, fog, ambient) and the sun under `parent`.
sc::GameObject* BuildSky(const LandscapeStyle& style, sc::GameObject* parent);
// The faceted ground, with a TerrainCollider on the same samples, on layer 8. Around the
// terrain's stands the facets blend into one softly lit surface, as they are seen from close by.
sc::GameObject* BuildGround(const LandscapeStyle& style, const Terrain& terrain, sc::GameObject* parent);

struct VegetationStats {
  int trees = 0, rocks = 0, bushes = 0, tufts = 0, colliders = 0, chunks = 0;
};
// `stands` are the players' stands: grass grows thick around them.
VegetationStats BuildVegetation(const LandscapeStyle& style, const Terrain& terrain, const ClearZones& clear,
                                const std::vector<sc::Vector2>& stands, sc::GameObject* parent);

}  // namespace content
