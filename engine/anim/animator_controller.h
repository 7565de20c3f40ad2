#pragma once
// A state machine asset shared by every Animator that plays it, built in code:
//
//   auto c = std::make_shared<AnimatorController>("Raptor");
//   c->AddInt("AnimCount");
//   c->AddState("Rap|Idle", idleClip);            // the first state is the default
//   c->AddState("Rap|Walk", walkClip).Speed(1.2f);
//   c->AddAnyStateTransition("Rap|Walk").Equals("AnimCount", 1).Duration(0.2f);
//   c->AddTransition("Rap|WalkToStand", "Rap|Idle").ExitTime(1.0f);
//
// One layer (0). Parameters must be declared before the conditions that name them.
// Transition rules, checked once per frame after time advances, first match wins:
//   - any-state transitions first, in the order added, then the current state's own; the
//     current state's transitions wait while a blend runs, any-state ones may interrupt it;
//   - an any-state transition never targets the state already playing or being blended into,
//     unless it allows transitions to self;
//   - with an exit time e the transition may only fire once the state's normalised time reaches
//     e; on a looping state with e < 1 it fires in the frame the time passes e within a loop;
//   - firing consumes the trigger parameters its conditions name.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/bone_rig.h"

namespace sc {

class AnimatorController;

// 32-bit FNV-1a of a state or parameter name; usable in constant expressions.
constexpr uint32_t AnimatorHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  ConditionMode mode;
  int parameter;  // index into the controller's parameters; -1 never passes
  float threshold;
};

class AnimatorTransition {
 public:
  static constexpr int kAnyState = -1;
  AnimatorTransition(const AnimatorController* owner, int from, int to) : owner_(owner), from(from), to(to) {}

  // Conditions, all of which must hold. If / IfNot test a bool (If also a trigger); Equals and
  // NotEqual an int; Greater and Less an int or a float.
  AnimatorTransition& If(std::string_view param);
  AnimatorTransition& IfNot(std::string_view param);
  AnimatorTransition& Equals(std::string_view param, int value);
  AnimatorTransition& NotEqual(std::string_view param, int value);
  AnimatorTransition& Greater(std::string_view param, float value);
  AnimatorTransition& Less(std::string_view param, float value);
  // Blend length in seconds of animator time; 0 switches at once.
  AnimatorTransition& Duration(float seconds) {
    duration = seconds;
    return *this;
  }
  AnimatorTransition& ExitTime(float normalized) {
    hasExitTime = true;
    exitTime = normalized;
    return *this;
  }
  // Normalised time the target state starts at.
  AnimatorTransition& Offset(float normalized) {
    offset = normalized;
    return *this;
  }
  AnimatorTransition& CanTransitionToSelf(bool on = true) {
    canTransitionToSelf = on;
    return *this;
  }

 private:
  AnimatorTransition& Add(std::string_view param, ConditionMode mode, float threshold);
  const AnimatorController* owner_;

 public:
  int from;  // kAnyState for an any-state transition
  int to;
  std::vector<AnimatorCondition> conditions;
  float duration = 0.25f;
  float offset = 0.0f;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  bool canTransitionToSelf = false;
};

struct AnimatorState {
  std::string name;
  uint32_t hash = 0;
  ClipPtr clip;  // may be empty: a state without motion, one second long
  float speed = 1.0f;
  bool loop = false;
  std::deque<AnimatorTransition> transitions;

  AnimatorState& Speed(float s) {
    speed = s;
    return *this;
  }
  AnimatorState& Loop(bool on = true) {
    loop = on;
    return *this;
  }
  float length() const { return clip ? clip->playbackLength() : 1.0f; }
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {});
  AnimatorController(const AnimatorController&) = delete;
  AnimatorController& operator=(const AnimatorController&) = delete;

  const std::string& name() const { return name_; }

  // Parameters with their defaults. A repeated name is logged and ignored.
  void AddFloat(std::string_view name, float defaultValue = 0.0f);
  void AddInt(std::string_view name, int defaultValue = 0);
  void AddBool(std::string_view name, bool defaultValue = false);
  void AddTrigger(std::string_view name);
  int FindParameter(std::string_view name) const;  // -1 when absent
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

  // A state of layer 0; loops when its clip does unless changed. The first state added is the
  // default. States' clips must not change once an animator has started playing the controller.
  AnimatorState& AddState(std::string_view name, ClipPtr clip, float speed = 1.0f);
  void SetDefaultState(std::string_view name);
  int defaultState() const { return defaultState_; }
  int FindState(std::string_view name) const;  // -1 when absent
  int FindStateByHash(uint32_t hash) const;
  int stateCount() const { return static_cast<int>(states_.size()); }
  const AnimatorState& state(int i) const { return states_[static_cast<size_t>(i)]; }

  // Transitions; an unknown state name is logged and the returned transition goes nowhere.
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
  AnimatorTransition& AddAnyStateTransition(std::string_view to);
  const std::deque<AnimatorTransition>& anyStateTransitions() const { return anyState_; }

  // Every bone any state's clip animates, and the rig slot of each track of state i's clip.
  const BoneRig& rig() const;
  const std::vector<int>& trackSlots(int state) const;
  // Changes whenever a state is added (animators rebind).
  uint64_t revision() const { return revision_; }

 private:
  void AddParameter(AnimatorParameter p);
  void BuildRig() const;

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::deque<AnimatorState> states_;
  std::deque<AnimatorTransition> anyState_;
  std::deque<AnimatorTransition> discarded_;
  int defaultState_ = -1;
  uint64_t revision_ = 1;

  mutable uint64_t rigRevision_ = 0;
  mutable BoneRig rig_;
  mutable std::vector<std::vector<int>> slots_;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace sc
