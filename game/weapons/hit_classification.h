#pragma once
// How a rifle ray's hit is read: the cross-hair label table, the special-shot words, the creature
// owning a collider, the spread of a shot ray and the bullet hole on scenery. Both rifles' shot
// resolution components use these, each with its own resolution order.
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/prefab.h"
#include "engine/physics/raycast_hit.h"

namespace sc {
class Collider;
class GameObject;
class Transform;
}  // namespace sc

namespace game {

class DinoBehaviourHandler;

namespace hits {

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The label of the first matching row of the cross-hair table, or "" when no row matches.
// Rows 1-13 test the tag exactly, 14-24 test it by substring, 25-27 test the node name by
// substring. `pteraHeadLabelled` keeps "PTera_Head" in the pteranodon row (the sniper's table);
// without it only "PTera" matches there (the assault rifle's).
std::string_view CrosshairLabel(std::string_view tag, std::string_view name, bool pteraHeadLabelled = true);
// The labels of the table's creature rows (1-24), in row order.
std::vector<std::string_view> CreatureLabels();

// What the cross-hair probe shows this frame.
struct CrosshairReading {
  enum class Kind { Clear, Show, Keep } kind = Kind::Keep;
  std::string_view label;
};

// Casts the probe from the main camera along its forward axis (1000 units, default layers) into
// `into` and decides the label: nothing hit or no row matched clears it; a matching row over a
// creature still alive shows the row's label; over a dead (or missing) creature the last label
// stays. Without a main camera the label stays.
CrosshairReading ReadCrosshair(sc::RaycastHit& into, bool pteraHeadLabelled = true);
// Writes a reading to the mission HUD's target label (if the HUD exists).
void ShowCrosshair(const CrosshairReading& reading);

// The special shots of the sniper rifle, first match wins: tag contains "_Head", then node name
// contains "_Brain", "Heart", "Lungs".
enum class SpecialShot { None, Head, Brain, Heart, Lungs };
SpecialShot ClassifySpecialShot(std::string_view tag, std::string_view name);

// The creature that owns a collider: the DinoBehaviourHandler on its object or nearest ancestor.
DinoBehaviourHandler* CreatureOf(const sc::Collider* collider);

// A shot direction: forward + a·up + b·right, normalised, with a then b drawn uniformly from
// [-inaccuracy, +inaccuracy].
sc::Vector3 SpreadDirection(const sc::Transform& node, float inaccuracy);

// A copy of `decal` at the hit point with world up turned onto the hit normal, made a child of
// the hit node and named "BulletShot". Returns it (null for an empty template).
sc::GameObject* PlaceBulletHole(const sc::Prefab& decal, const sc::RaycastHit& hit);

}  // namespace hits
}  // namespace game
