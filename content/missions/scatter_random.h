#pragma once
// A small seeded generator and lattice noise for laying out scenery, kept apart from the game's own random
// sequence so building a scene never shifts it.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace content {

class ScatterRandom {
 public:
  explicit ScatterRandom(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

  uint32_t Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
  }
  // Uniform in [0, 1).
  float Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
  float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
  int Index(int count) { return count <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(count)); }

 private:
  uint64_t state_;
};

// A repeatable value in [0, 1) for a lattice point.
inline float LatticeValue(int x, int z, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(z) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

namespace noise {

inline float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Smoothly interpolated lattice noise in [0, 1).
inline float Value(float x, float z, uint32_t seed) {
  const float fx = std::floor(x), fz = std::floor(z);
  const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
  const float u = Smooth(x - fx), v = Smooth(z - fz);
  const float a = LatticeValue(ix, iz, seed), b = LatticeValue(ix + 1, iz, seed);
  const float c = LatticeValue(ix, iz + 1, seed), d = LatticeValue(ix + 1, iz + 1, seed);
  const float near = a + (b - a) * u, far = c + (d - c) * u;
  return near + (far - near) * v;
}

// Sum of octaves, each a wavelength in metres with its weight; centred on 0.
inline float Octaves(float x, float z, uint32_t seed, std::initializer_list<std::pair<float, float>> octaves) {
  float sum = 0.0f;
  uint32_t s = seed;
  for (const auto& [wavelength, weight] : octaves) {
    sum += weight * (Value(x / wavelength, z / wavelength, s) - 0.5f);
    s = s * 747796405u + 2891336453u;
  }
  return sum;
}

}  // namespace noise

}  // namespace content
