#pragma once
// A guarded supply camp: tents, crates, a jeep and a fire round a clear middle, a keeper in
// `pose` by the fire, and a trigger volume with game::HealthChecker whose bar is `bar` (the HUD's
// guard bar): an attacking creature inside it wrecks the camp and an empty bar fails the mission.
// The camp's own node is where an attacker heads for.
#include <string_view>

namespace sc {
class GameObject;
class UiImage;
}  // namespace sc

namespace content {

inline constexpr float kCampRadius = 7.0f;  // of the trigger volume, metres

sc::GameObject* BuildGuardedCamp(sc::GameObject* parent, sc::UiImage* bar, std::string_view keeperPose = "Crouch");

}  // namespace content
