/*
 * Fills in the values of five mission landscapes, one function per style. Each function starts
 * from a default LandscapeStyle, overwrites the fields that differ and returns it by value, so a
 * caller owns its copy and can alter it. A field that a function leaves out keeps the default from
 * the headers, so a changed default there reaches the styles that do not set the field. No style
 * is built from another, so one can be tuned without moving the rest.
 */
#include "content/missions/landscape_style.h"

namespace content {
namespace {

// Components are fractions of 1, not 0-255 bytes, and the colour is fully opaque.
constexpr sc::Color Rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

}  // namespace

LandscapeStyle ForestHillsStyle() {
  LandscapeStyle s;
  s.name = "ForestHills";
  // Only the seed is set here, so the rest of the ground's shape is TerrainShape's defaults; the
  // other four styles replace some of those.
  s.terrain.seed = 11;
  s.groundLow = Rgb(0.26f, 0.45f, 0.17f);
  s.groundHigh = Rgb(0.42f, 0.58f, 0.24f);
  s.groundPatch = Rgb(0.50f, 0.52f, 0.26f);
  s.groundRock = Rgb(0.46f, 0.43f, 0.36f);
  s.skyTop = Rgb(0.27f, 0.50f, 0.86f);
  s.skyHorizon = Rgb(0.78f, 0.86f, 0.90f);
  s.skyGround = Rgb(0.55f, 0.60f, 0.52f);
  s.fogColor = Rgb(0.74f, 0.83f, 0.88f);
  s.fogStart = 140.0f;
  // Keep this below vegetationRadius, 660 by default, so that the edge where planting stops lies
  // inside the full fog. All five styles do, with values from 540 to 620.
  s.fogEnd = 620.0f;
  s.ambient = Rgb(0.46f, 0.50f, 0.52f);
  s.sunColor = Rgb(1.0f, 0.95f, 0.84f);
  s.sunIntensity = 1.05f;
  s.sunEuler = {42.0f, 35.0f, 0.0f};
  // The weights in each style's mix add up to 1, here 0.55 + 0.45, so each reads as a share of the
  // trees; keep the sum when changing one. Three crown colours make three variants of a kind.
  s.trees = {
      {TreeKind::Pine, 0.55f, {Rgb(0.10f, 0.30f, 0.14f), Rgb(0.13f, 0.35f, 0.16f), Rgb(0.09f, 0.26f, 0.15f)},
       Rgb(0.34f, 0.22f, 0.13f)},
      {TreeKind::Broadleaf, 0.45f, {Rgb(0.22f, 0.45f, 0.14f), Rgb(0.30f, 0.50f, 0.16f), Rgb(0.18f, 0.40f, 0.12f)},
       Rgb(0.38f, 0.26f, 0.15f)},
  };
  s.treeSpacing = 11.0f;
  s.forestCover = 0.42f;
  s.rocks = 70;
  s.rockColor = Rgb(0.50f, 0.48f, 0.44f);
  s.bushes = 420;
  s.bushColors = {Rgb(0.20f, 0.40f, 0.13f), Rgb(0.28f, 0.46f, 0.15f)};
  // Counted for each stand, so three stands ask for 270 tufts.
  s.tuftsPerStand = 90;
  s.tuftColors = {Rgb(0.30f, 0.52f, 0.18f), Rgb(0.44f, 0.58f, 0.22f), Rgb(0.52f, 0.56f, 0.26f)};
  return s;
}

LandscapeStyle SnowfieldStyle() {
  LandscapeStyle s;
  s.name = "Snowfield";
  s.terrain.seed = 23;
  s.terrain.playRelief = 7.0f;
  s.terrain.rimRelief = 95.0f;
  s.terrain.ripple = 0.8f;
  // Goes with snowShade below: the flag asks for the shade on faces turned from the sun, and
  // snowShade gives its colour.
  s.snow = true;
  s.groundLow = Rgb(0.90f, 0.93f, 0.97f);
  s.groundHigh = Rgb(0.97f, 0.98f, 1.0f);
  s.groundPatch = Rgb(0.84f, 0.88f, 0.95f);
  s.groundRock = Rgb(0.40f, 0.43f, 0.50f);
  s.snowShade = Rgb(0.66f, 0.74f, 0.90f);
  s.skyTop = Rgb(0.42f, 0.58f, 0.82f);
  s.skyHorizon = Rgb(0.86f, 0.90f, 0.95f);
  s.skyGround = Rgb(0.80f, 0.84f, 0.90f);
  s.fogColor = Rgb(0.85f, 0.89f, 0.94f);
  s.fogStart = 110.0f;
  s.fogEnd = 560.0f;
  s.ambient = Rgb(0.55f, 0.60f, 0.70f);
  s.sunColor = Rgb(1.0f, 0.97f, 0.92f);
  s.sunIntensity = 0.9f;
  s.sunEuler = {28.0f, -40.0f, 0.0f};
  s.trees = {
      {TreeKind::SnowFir, 1.0f, {Rgb(0.06f, 0.18f, 0.14f), Rgb(0.08f, 0.22f, 0.17f), Rgb(0.05f, 0.15f, 0.13f)},
       Rgb(0.24f, 0.17f, 0.12f)},
  };
  s.treeSpacing = 13.0f;
  s.forestCover = 0.30f;
  s.rocks = 110;
  s.rockColor = Rgb(0.38f, 0.40f, 0.46f);
  // Has to be written out, since the default is 250 and bushColors stays empty here. Tufts need no
  // such line, as their default count is already 0.
  s.bushes = 0;
  // Replaces the default forest clip, which the three forest styles keep.
  s.ambience = "ambience_snow";
  return s;
}

LandscapeStyle AutumnForestStyle() {
  LandscapeStyle s;
  s.name = "AutumnForest";
  s.terrain.seed = 37;
  s.terrain.playRelief = 10.0f;
  s.groundLow = Rgb(0.32f, 0.42f, 0.18f);
  s.groundHigh = Rgb(0.46f, 0.50f, 0.22f);
  s.groundPatch = Rgb(0.52f, 0.36f, 0.16f);
  s.groundRock = Rgb(0.45f, 0.40f, 0.34f);
  s.skyTop = Rgb(0.36f, 0.50f, 0.78f);
  s.skyHorizon = Rgb(0.93f, 0.82f, 0.66f);
  s.skyGround = Rgb(0.60f, 0.52f, 0.40f);
  s.fogColor = Rgb(0.90f, 0.80f, 0.66f);
  s.fogStart = 130.0f;
  s.fogEnd = 600.0f;
  s.ambient = Rgb(0.52f, 0.47f, 0.42f);
  s.sunColor = Rgb(1.0f, 0.90f, 0.76f);
  s.sunIntensity = 1.0f;
  s.sunEuler = {24.0f, 120.0f, 0.0f};
  // The crown lists may differ in length: four broadleaf variants here, two each of birch and
  // pine. The birch also gets a pale trunk in place of the brown ones.
  s.trees = {
      {TreeKind::Broadleaf, 0.6f,
       {Rgb(0.80f, 0.38f, 0.10f), Rgb(0.86f, 0.58f, 0.12f), Rgb(0.64f, 0.18f, 0.08f), Rgb(0.74f, 0.48f, 0.12f)},
       Rgb(0.30f, 0.21f, 0.14f)},
      {TreeKind::Birch, 0.2f, {Rgb(0.92f, 0.74f, 0.20f), Rgb(0.86f, 0.64f, 0.16f)}, Rgb(0.86f, 0.84f, 0.78f)},
      {TreeKind::Pine, 0.2f, {Rgb(0.14f, 0.28f, 0.14f), Rgb(0.17f, 0.32f, 0.15f)}, Rgb(0.32f, 0.22f, 0.14f)},
  };
  s.treeSpacing = 11.0f;
  s.forestCover = 0.42f;
  s.rocks = 60;
  s.rockColor = Rgb(0.50f, 0.46f, 0.40f);
  s.bushes = 420;
  s.bushColors = {Rgb(0.62f, 0.30f, 0.10f), Rgb(0.70f, 0.52f, 0.16f), Rgb(0.45f, 0.40f, 0.16f)};
  s.tuftsPerStand = 90;
  s.tuftColors = {Rgb(0.62f, 0.54f, 0.26f), Rgb(0.70f, 0.60f, 0.30f), Rgb(0.50f, 0.48f, 0.22f)};
  return s;
}

LandscapeStyle ForestClearingsStyle() {
  LandscapeStyle s;
  s.name = "ForestClearings";
  s.terrain.seed = 53;
  s.terrain.playRelief = 4.0f;
  s.terrain.ripple = 0.3f;
  s.terrain.knollHeight = 0.0f;
  s.groundLow = Rgb(0.22f, 0.40f, 0.15f);
  s.groundHigh = Rgb(0.36f, 0.54f, 0.21f);
  s.groundPatch = Rgb(0.44f, 0.40f, 0.22f);
  s.groundRock = Rgb(0.44f, 0.42f, 0.36f);
  s.skyTop = Rgb(0.30f, 0.52f, 0.84f);
  s.skyHorizon = Rgb(0.76f, 0.85f, 0.86f);
  s.skyGround = Rgb(0.48f, 0.56f, 0.46f);
  s.fogColor = Rgb(0.70f, 0.80f, 0.80f);
  s.fogStart = 110.0f;
  s.fogEnd = 540.0f;
  s.ambient = Rgb(0.42f, 0.48f, 0.46f);
  s.sunColor = Rgb(1.0f, 0.94f, 0.80f);
  s.sunIntensity = 1.05f;
  s.sunEuler = {48.0f, -25.0f, 0.0f};
  s.trees = {
      {TreeKind::Pine, 0.6f, {Rgb(0.08f, 0.26f, 0.12f), Rgb(0.11f, 0.31f, 0.14f), Rgb(0.07f, 0.22f, 0.12f)},
       Rgb(0.32f, 0.21f, 0.12f)},
      {TreeKind::Broadleaf, 0.4f, {Rgb(0.18f, 0.40f, 0.12f), Rgb(0.25f, 0.46f, 0.14f), Rgb(0.15f, 0.35f, 0.11f)},
       Rgb(0.36f, 0.25f, 0.14f)},
  };
  // Spots 8 m apart instead of the 11 m of the forest hills give about (11/8)² = 1.9 times as many
  // per area, and a cover of 0.8 against 0.42 is another 1.9 times: roughly 3.6 times the trees,
  // before the clear zones are cut out.
  s.treeSpacing = 8.0f;
  s.forestCover = 0.8f;
  s.rocks = 60;
  s.rockColor = Rgb(0.48f, 0.47f, 0.43f);
  s.bushes = 520;
  s.bushColors = {Rgb(0.17f, 0.36f, 0.11f), Rgb(0.25f, 0.43f, 0.14f)};
  s.tuftsPerStand = 70;
  s.tuftColors = {Rgb(0.28f, 0.50f, 0.17f), Rgb(0.40f, 0.56f, 0.20f), Rgb(0.50f, 0.54f, 0.24f)};
  return s;
}

LandscapeStyle DesertStyle() {
  LandscapeStyle s;
  s.name = "Desert";
  s.terrain.seed = 71;
  s.terrain.playRelief = 4.0f;
  s.terrain.rimRelief = 90.0f;
  s.terrain.ripple = 0.3f;
  s.terrain.knollHeight = 0.0f;
  // This field and the next three are set by no other style, so new defaults for them in
  // TerrainShape would change the other four landscapes but not this one.
  s.terrain.mesaHeight = 48.0f;
  s.terrain.duneRelief = 1.0f;
  s.terrain.riverbedDepth = 1.2f;
  s.terrain.riverbedWidth = 22.0f;
  s.groundLow = Rgb(0.70f, 0.55f, 0.37f);
  s.groundHigh = Rgb(0.80f, 0.66f, 0.45f);
  s.groundPatch = Rgb(0.60f, 0.44f, 0.30f);
  s.groundRock = Rgb(0.66f, 0.38f, 0.24f);
  s.skyTop = Rgb(0.38f, 0.56f, 0.84f);
  s.skyHorizon = Rgb(0.96f, 0.86f, 0.68f);
  s.skyGround = Rgb(0.78f, 0.64f, 0.46f);
  s.fogColor = Rgb(0.94f, 0.83f, 0.64f);
  // The nearest fog start of the five styles; the others begin at 110 to 140.
  s.fogStart = 90.0f;
  s.fogEnd = 560.0f;
  s.ambient = Rgb(0.62f, 0.54f, 0.44f);
  s.sunColor = Rgb(1.0f, 0.91f, 0.74f);
  s.sunIntensity = 0.95f;
  s.sunEuler = {40.0f, -60.0f, 0.0f};
  // The trunk is a copy of the first crown colour. Left out, it would be the default brown, so
  // change the two together.
  s.trees = {
      {TreeKind::Cactus, 1.0f, {Rgb(0.33f, 0.50f, 0.26f), Rgb(0.29f, 0.45f, 0.24f), Rgb(0.38f, 0.52f, 0.30f)},
       Rgb(0.33f, 0.50f, 0.26f)},
  };
  s.treeSpacing = 18.0f;
  s.forestCover = 0.3f;
  // The only style with its own scale range. The largest plant is 1.3 / 0.7 = 1.86 times the
  // smallest, against 1.59 times with the defaults.
  s.treeScaleMin = 0.7f;
  s.treeScaleMax = 1.3f;
  s.rocks = 220;
  s.rockColor = Rgb(0.68f, 0.46f, 0.32f);
  s.bushes = 280;
  s.bushColors = {Rgb(0.52f, 0.50f, 0.30f), Rgb(0.60f, 0.54f, 0.34f), Rgb(0.46f, 0.42f, 0.26f)};
  s.tuftsPerStand = 40;
  s.tuftColors = {Rgb(0.78f, 0.68f, 0.42f), Rgb(0.70f, 0.60f, 0.36f)};
  s.ambience = "ambience_desert";
  return s;
}

}  // namespace content
