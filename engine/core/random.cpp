/*
 * Runs two separate generators of the same kind: gState feeds NextU32 and, through it, the
 * gameplay draws, while gEffectState feeds EffectRange. Seed sets both, so the same seed and the
 * same order of calls repeat the same values.
 */
#include "engine/core/random.h"

namespace sc {
namespace {
uint32_t gState[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x6A09E667u};
uint32_t gEffectState[4] = {0x3C6EF372u, 0xA54FF53Au, 0x510E527Fu, 0x9B05688Cu};

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// xoshiro128**: one step of the generator held in `s`.
uint32_t Next(uint32_t (&s)[4]) {
  uint32_t result = Rotl(s[1] * 5, 7) * 9;
  uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void SeedState(uint32_t (&s)[4], uint64_t seed) {
  uint64_t a = SplitMix(seed), b = SplitMix(seed);
  s[0] = static_cast<uint32_t>(a);
  s[1] = static_cast<uint32_t>(a >> 32);
  s[2] = static_cast<uint32_t>(b);
  s[3] = static_cast<uint32_t>(b >> 32);
  // An all-zero state would yield zeros forever, so one bit is forced on.
  if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}
}  // namespace

void Random::Seed(uint64_t seed) {
  SeedState(gState, seed);
  SeedState(gEffectState, ~seed);
}

uint32_t Random::NextU32() { return Next(gState); }

float Random::EffectRange(float min, float max) {
  return min + (max - min) * (static_cast<float>(Next(gEffectState)) / 4294967295.0f);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Scales the draw without a division: for Range(3, 9) the span is 6, and a draw of 0x80000000
  // gives 3, so the result is 6.
  uint64_t r = (static_cast<uint64_t>(NextU32()) * span) >> 32;
  return static_cast<int>(minInclusive + static_cast<int64_t>(r));
}

// The divisor and the highest draws both round to 2^32 as floats, which is how exactly 1 can come
// out.
float Random::value() { return static_cast<float>(NextU32()) / 4294967295.0f; }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

// Draws points in the enclosing cube until one falls in the sphere, so the number of NextU32 calls
// varies, three per try.
Vector3 Random::insideUnitSphere() {
  for (;;) {
    Vector3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(v, v) <= 1.0f) return v;
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    Vector2 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(v, v) <= 1.0f) return v;
  }
}

}  // namespace sc
