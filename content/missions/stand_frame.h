#pragma once
// Turns a level's places, given from the player's stand (bearing and distance), into world
// positions on the ground plane.
#include <cmath>

#include "content/missions/level_spec.h"
#include "engine/core/math.h"

namespace content {

struct StandFrame {
  sc::Vector2 origin{0.0f};  // world x, z of the stand
  float facing = 0.0f;       // world yaw, degrees

  static StandFrame Of(const LevelSpec& level) { return {{level.startX, level.startZ}, level.facing}; }
  // The place an assault wave is fought from: its position and facing, given from the stand.
  static StandFrame OfWave(const LevelSpec& level, const WaveSpec& wave) {
    const StandFrame stand = Of(level);
    return {stand.Point(wave.position), stand.Yaw(wave.facing)};
  }

  // World yaw of a direction given from the stand's facing.
  float Yaw(float relative) const { return facing + relative; }
  // World x, z of a place given from the stand.
  sc::Vector2 Point(const Bearing& b) const {
    const float yaw = sc::math::kDeg2Rad * Yaw(b.bearing);
    return origin + b.distance * sc::Vector2(std::sin(yaw), std::cos(yaw));
  }
};

// Yaw (degrees about Y) of the direction from a to b on the ground plane.
inline float YawToward(sc::Vector2 from, sc::Vector2 to) {
  const sc::Vector2 d = to - from;
  return sc::math::kRad2Deg * std::atan2(d.x, d.y);
}

}  // namespace content
