/*
 * Copies a set of pose flags into the animator when asked. One table pairs each parameter name
 * with a member pointer, and both the push in Update and the lookup in SetFlag walk it, so a new
 * pose needs its flag, a row here and the matching name in the shared list.
 */
#include "game/creatures/character_anim_selector.h"

#include <array>
#include <utility>

#include "game/creatures/bystander_pose_parameters.h"

namespace game {
namespace {

using Flag = bool CharacterAnimSelector::*;

// Parameter and flag, in the order they are pushed.
constexpr std::array<std::pair<std::string_view, Flag>, 18> kFlags{{
    {"WithGun", &CharacterAnimSelector::withGun},
    {"ClimbingRope", &CharacterAnimSelector::climbingRope},
    {"Dancing", &CharacterAnimSelector::dancing},
    {"Sitting", &CharacterAnimSelector::sitting},
    {"PsycoRun", &CharacterAnimSelector::psycoRun},
    {"TalkingOnPhone", &CharacterAnimSelector::talkingOnPhone},
    {"GirlTalking", &CharacterAnimSelector::girlTalking},
    {"TellingSecret", &CharacterAnimSelector::tellingSecret},
    {"SittingOnRoad", &CharacterAnimSelector::sitOnRoad},
    {"Yelling", &CharacterAnimSelector::yelling},
    {"Hanging", &CharacterAnimSelector::hanging},
    {"Run", &CharacterAnimSelector::run},
    {"Walk", &CharacterAnimSelector::walk},
    {"Dead", &CharacterAnimSelector::dead},
    {"Idle", &CharacterAnimSelector::idle},
    {"Crouch", &CharacterAnimSelector::crouch},
    {"Shoot", &CharacterAnimSelector::shoot},
    {"SlowRun", &CharacterAnimSelector::slowRun},
}};

constexpr bool SameOrder() {
  for (size_t i = 0; i < kFlags.size(); ++i)
    if (kFlags[i].first != kBystanderPoseParameters[i]) return false;
  return true;
}
// A rename or reorder in just one list stops the build. Sizes are compared first so SameOrder
// cannot index past the shorter list.
static_assert(kFlags.size() == kBystanderPoseParameters.size() && SameOrder(),
              "the flags follow the pose parameters' order");

}  // namespace

void CharacterAnimSelector::Start() { _animator = GetComponent<sc::Animator>(); }

void CharacterAnimSelector::Update() {
  if (!_changeState) return;
  // False flags are pushed too, which switches off an earlier pose.
  if (_animator)
    for (const auto& [name, flag] : kFlags) _animator->SetBool(name, this->*flag);
  // The request is cleared even without an animator, so it is not retried later.
  _changeState = false;
}

bool CharacterAnimSelector::SetFlag(std::string_view parameter, bool value) {
  for (const auto& [name, flag] : kFlags)
    if (name == parameter) {
      // Other flags keep their values, and nothing reaches the animator until `_changeState` is
      // set.
      this->*flag = value;
      return true;
    }
  return false;
}

std::span<const std::string_view> CharacterAnimSelector::ParameterNames() { return kBystanderPoseParameters; }

}  // namespace game
