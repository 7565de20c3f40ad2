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
  void AddLane(sc::Vector2 a, sc::Vector2 b, float halfWidth) { lanes_.push_back({a, b, halfWidth}); }
  // Inside the triangle only `keep` of the trees stay.
  void AddThinned(sc::Vector2 a, sc::Vector2 b, sc::Vector2 c, float keep) { thinned_.push_back({a, b, c, keep}); }

  // Chance that something planted at p stays: 0 in a cleared zone, below 1 where thinned.
  float KeepChance(sc::Vector2 p, float margin = 0.0f) const;

 private:
  struct Circle {
    sc::Vector2 c;
    float r;
  };
  struct Lane {
    sc::Vector2 a, b;
    float halfWidth;
  };
  struct Triangle {
    sc::Vector2 a, b, c;
    float keep;
  };
  std::vector<Circle> circles_;
  std::vector<Lane> lanes_;
  std::vector<Triangle> thinned_;
};

}  // namespace content
