#pragma once
// The look of a mission landscape: ground and sky palettes, fog, the sun, what grows on it and
// what it sounds like. One style per mission scene: forest hills, a snowfield and an autumn
// forest for the sniper; forest clearings and a desert for the assault.
#include <string>
#include <vector>

#include "content/missions/terrain.h"
#include "engine/core/math.h"

namespace content {

enum class TreeKind { Pine, SnowFir, Broadleaf, Birch, Cactus };

struct TreeKindMix {
  TreeKind kind = TreeKind::Pine;
  float weight = 1.0f;
  std::vector<sc::Color> crowns;  // one variant per colour
  sc::Color trunk{0.36f, 0.24f, 0.14f, 1.0f};
};

struct LandscapeStyle {
  std::string name;
  TerrainShape terrain;

  // Ground: low and high grass (or snow), patches, bare rock on steep faces.
  sc::Color groundLow, groundHigh, groundPatch, groundRock;
  bool snow = false;  // white ground with blue shade on faces turned from the sun
  sc::Color snowShade{0.70f, 0.78f, 0.92f, 1.0f};

  sc::Color skyTop, skyHorizon, skyGround, fogColor;
  float fogStart = 120.0f, fogEnd = 600.0f;
  sc::Color ambient;
  sc::Color sunColor{1.0f, 0.96f, 0.88f, 1.0f};
  float sunIntensity = 1.0f;
  sc::Vector3 sunEuler{45.0f, 30.0f, 0.0f};  // the sun shines along this rotation's forward axis

  std::vector<TreeKindMix> trees;
  float treeSpacing = 15.0f;   // metres between candidate spots
  float forestCover = 0.4f;    // share of the ground under trees
  float treeScaleMin = 0.85f, treeScaleMax = 1.35f;
  float vegetationRadius = 660.0f;  // nothing grows beyond this (it is lost in the fog)
  float colliderRadius = 520.0f;    // trees and rocks within this block shots

  int rocks = 60;
  sc::Color rockColor{0.45f, 0.44f, 0.42f, 1.0f};
  int bushes = 250;
  std::vector<sc::Color> bushColors;
  int tuftsPerStand = 0;  // grass tufts around each player stand
  std::vector<sc::Color> tuftColors;

  std::string ambience = "ambience_forest";  // a clip of the sound library
};

LandscapeStyle ForestHillsStyle();
LandscapeStyle SnowfieldStyle();
LandscapeStyle AutumnForestStyle();
// Dense forest; the assault levels' clear zones open its clearings and the paths between them.
LandscapeStyle ForestClearingsStyle();
// Dunes, flat-topped mesas at the rim, dry riverbeds, warm haze, cacti, scrub and rocks.
LandscapeStyle DesertStyle();

}  // namespace content
