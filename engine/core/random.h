#pragma once
// One seedable generator for the whole game (xoshiro128**).
#include <cstdint>

#include "engine/core/math.h"

namespace sc {

class Random {
 public:
  static void Seed(uint64_t seed);
  // An integer in [minInclusive, maxExclusive); returns min when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [min, max], both ends inclusive.
  static float Range(float min, float max);
  // A float in [0, 1].
  static float value();
  static Vector3 insideUnitSphere();
  static Vector2 insideUnitCircle();
  static uint32_t NextU32();

  // A float in [min, max] from a second stream, seeded with the first, for looks that must not
  // change what the game draws next (a camera shake's jitter).
  static float EffectRange(float min, float max);
};

}  // namespace sc
