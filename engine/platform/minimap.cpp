/*
 * Turns world positions into map coordinates around a followed node. LateUpdate caches the node's
 * centre and heading, ToMap works from that cache, and Blips runs ToMap over the shown markers.
 */
#include "engine/platform/minimap.h"

#include <cmath>

#include "engine/platform/minimap_marker.h"

namespace sc {

void MiniMap::Follow(GameObject* node) {
  target_ = node;
  LateUpdate();
}

void MiniMap::LateUpdate() {
  GameObject* t = target_.get();
  if (!t) return;
  const Vector3 p = t->transform().position();
  center_ = {p.x, p.z};
  const Vector3 f = t->transform().forward();
  // A node facing straight up or down has no direction on the ground, so the last heading stays.
  if (std::fabs(f.x) > 1e-6f || std::fabs(f.z) > 1e-6f) heading_ = std::atan2(f.x, f.z) * math::kRad2Deg;
}

Vector2 MiniMap::ToMap(const Vector3& world) const {
  Vector2 d{world.x - center_.x, world.z - center_.y};
  if (rotateWithTarget) {
    // Turn the world by -heading so the followed node's forward points up (+y).
    const float a = heading_ * math::kDeg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    // Heading 90 (forward +x) gives c = 0, s = 1, so an offset of (1, 0) becomes (0, 1), up.
    d = {d.x * c - d.y * s, d.x * s + d.y * c};
  }
  // A range of zero or less puts every position at the centre instead of dividing by zero.
  return range > 0.0f ? d / range : Vector2(0.0f);
}

std::vector<MiniMap::Blip> MiniMap::Blips() const {
  std::vector<Blip> out;
  for (MiniMapMarker* m : MiniMapMarker::All()) {
    if (!m->shown()) continue;
    const Vector2 p = ToMap(m->transform().position());
    // The map is a circle: (0.8, 0.8) is dropped, since 0.64 + 0.64 exceeds 1.
    if (p.x * p.x + p.y * p.y <= 1.0f) out.push_back({m, p});
  }
  return out;
}

}  // namespace sc
