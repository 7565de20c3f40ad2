#pragma once
// Layers and layer masks. A mask is a 32-bit int: bit N selects layer N.
#include <initializer_list>

namespace sc {

namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kTransparentFX = 1;
inline constexpr int kIgnoreRaycast = 2;  // left out of kDefaultRaycastLayers
inline constexpr int kWater = 4;
inline constexpr int kUI = 5;
}  // namespace layers

inline constexpr int kAllLayers = ~0;
// Every layer but "ignore ray cast" (2).
inline constexpr int kDefaultRaycastLayers = ~(1 << layers::kIgnoreRaycast);

struct LayerMask {
  static constexpr int Of(int layer) { return layer >= 0 && layer < 32 ? int(1u << layer) : 0; }
  static constexpr int Of(std::initializer_list<int> list) {
    int m = 0;
    for (int l : list) m |= Of(l);
    return m;
  }
  static constexpr bool Contains(int mask, int layer) { return (mask & Of(layer)) != 0; }
};

}  // namespace sc
