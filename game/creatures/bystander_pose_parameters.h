#pragma once
// The bool parameters a bystander's animation state machine reads its pose from, in the order
// CharacterAnimSelector pushes them. Kept apart from the component so data loaders can check a
// pose name without the animation system.
#include <array>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 18> kBystanderPoseParameters{
    "WithGun", "ClimbingRope", "Dancing", "Sitting", "PsycoRun", "TalkingOnPhone",
    "GirlTalking", "TellingSecret", "SittingOnRoad", "Yelling", "Hanging", "Run",
    "Walk", "Dead", "Idle", "Crouch", "Shoot", "SlowRun"};

}  // namespace game
