#pragma once
// Where nothing may grow: around the player's stands, along the lines of sight to the creatures
// and the paths they run, around bystanders. Beside a runner's path the trees are only thinned,
// so it can still vanish behind one now and then.
#include <vector>

#include "engine/core/math.h"

namespace content {

class ClearZones {
 public:
  void AddCircle(sc::Vector2 centre, float radius) { circles_.push_back({centre, radius}); }
  // Clear within halfWidth of the segment a-b.
  void AddLane(sc::Vector2 a, sc::Vector2 b, float halfWidth);
  // Inside the triangle only `keep` of the trees stay.
  void AddThinned(sc::Vector2 a, sc::Vector2 b, sc::Vector2 c, float keep);

  // Chance that something planted at p stays: 0 in a cleared zone, below 1 where thinned.
  float KeepChance(sc::Vector2 p, float margin = 0.0f) const;

 private:
  struct Circle {
    sc::Vector2 c;
    float r;
  };
  // Each with its bounds, so a far point is passed over cheaply.
  struct Lane {
    sc::Vector2 a, b;
    float halfWidth;
    sc::Vector2 lo, hi;
  };
  struct Triangle {
    sc::Vector2 a, b, c;
    float keep;
    sc::Vector2 lo, hi;
  };
  std::vector<Circle> circles_;
  std::vector<Lane> lanes_;
  std::vector<Triangle> thinned_;
};

}  // namespace content
