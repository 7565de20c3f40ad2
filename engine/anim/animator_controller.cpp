/*
 * Builds a state machine as indexed data: names are looked up while the machine is put together,
 * and conditions and transitions then hold plain indices. Parameters and states therefore have to
 * be added before anything that names them. A wrong name in a condition or transition is logged
 * and the caller still gets an object to chain calls on. The bone rig is derived from the states'
 * clips on first use and rebuilt after a state is added.
 */
#include "engine/anim/animator_controller.h"

#include "engine/core/log.h"

namespace sc {

AnimatorTransition& AnimatorTransition::Add(std::string_view param, ConditionMode mode, float threshold) {
  int index = owner_ ? owner_->FindParameter(param) : -1;
  if (index < 0) {
    Log::Error("Animator controller '{}': transition condition on unknown parameter '{}'",
               owner_ ? owner_->name() : std::string(), param);
  } else {
    AnimatorParameterType type = owner_->parameters()[static_cast<size_t>(index)].type;
    bool ok = false;
    switch (mode) {
      case ConditionMode::If:
        ok = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        break;
      case ConditionMode::IfNot:
        ok = type == AnimatorParameterType::Bool;
        break;
      case ConditionMode::Equals:
      case ConditionMode::NotEqual:
        ok = type == AnimatorParameterType::Int;
        break;
      case ConditionMode::Greater:
      case ConditionMode::Less:
        ok = type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
        break;
    }
    if (!ok) {
      Log::Error("Animator controller '{}': condition does not suit the type of parameter '{}'",
                 owner_->name(), param);
      index = -1;
    }
  }
  // A rejected condition is still stored, with index -1, which never holds. Dropping it would let
  // the transition fire on its remaining conditions, or on none at all.
  conditions.push_back(AnimatorCondition{mode, index, threshold});
  return *this;
}

AnimatorTransition& AnimatorTransition::If(std::string_view p) { return Add(p, ConditionMode::If, 0); }
AnimatorTransition& AnimatorTransition::IfNot(std::string_view p) { return Add(p, ConditionMode::IfNot, 0); }
AnimatorTransition& AnimatorTransition::Equals(std::string_view p, int v) {
  return Add(p, ConditionMode::Equals, static_cast<float>(v));
}
AnimatorTransition& AnimatorTransition::NotEqual(std::string_view p, int v) {
  return Add(p, ConditionMode::NotEqual, static_cast<float>(v));
}
AnimatorTransition& AnimatorTransition::Greater(std::string_view p, float v) {
  return Add(p, ConditionMode::Greater, v);
}
AnimatorTransition& AnimatorTransition::Less(std::string_view p, float v) {
  return Add(p, ConditionMode::Less, v);
}

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

void AnimatorController::AddParameter(AnimatorParameter p) {
  // The first declaration wins, so its type and default stay and indices already stored in
  // conditions remain right.
  if (FindParameter(p.name) >= 0) {
    Log::Error("Animator controller '{}': parameter '{}' declared twice", name_, p.name);
    return;
  }
  parameters_.push_back(std::move(p));
}

void AnimatorController::AddFloat(std::string_view name, float v) {
  AddParameter({std::string(name), AnimatorParameterType::Float, v, 0, false});
}
void AnimatorController::AddInt(std::string_view name, int v) {
  AddParameter({std::string(name), AnimatorParameterType::Int, 0.0f, v, false});
}
void AnimatorController::AddBool(std::string_view name, bool v) {
  AddParameter({std::string(name), AnimatorParameterType::Bool, 0.0f, 0, v});
}
void AnimatorController::AddTrigger(std::string_view name) {
  AddParameter({std::string(name), AnimatorParameterType::Trigger, 0.0f, 0, false});
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

AnimatorState& AnimatorController::AddState(std::string_view name, ClipPtr clip, float speed) {
  // A repeated name returns the existing state with its clip and speed untouched; calls chained on
  // the result then change that first state.
  if (int existing = FindState(name); existing >= 0) {
    Log::Error("Animator controller '{}': state '{}' declared twice", name_, name);
    return states_[static_cast<size_t>(existing)];
  }
  AnimatorState s;
  s.name = std::string(name);
  s.hash = AnimatorHash(name);
  // Read before the clip is moved out on the next line, after which the pointer is empty.
  s.loop = clip && clip->loop();
  s.clip = std::move(clip);
  s.speed = speed;
  states_.push_back(std::move(s));
  if (defaultState_ < 0) defaultState_ = 0;
  ++revision_;
  // Adding to the end of a deque leaves references to its elements valid, so callers may keep this
  // one while adding more states.
  return states_.back();
}

void AnimatorController::SetDefaultState(std::string_view name) {
  int s = FindState(name);
  if (s < 0)
    Log::Error("Animator controller '{}': no state '{}' to make the default", name_, name);
  else
    defaultState_ = s;
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindStateByHash(uint32_t hash) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].hash == hash) return static_cast<int>(i);
  return -1;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
  int f = FindState(from), t = FindState(to);
  if (f < 0 || t < 0) {
    Log::Error("Animator controller '{}': transition '{}' -> '{}' names an unknown state", name_, from, to);
    // Parked in a list the controller exposes nowhere, so that the returned reference stays valid
    // and chained calls still have their parameters checked.
    return discarded_.emplace_back(this, f, -1);
  }
  return states_[static_cast<size_t>(f)].transitions.emplace_back(this, f, t);
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
  int t = FindState(to);
  if (t < 0) {
    Log::Error("Animator controller '{}': any-state transition to unknown state '{}'", name_, to);
    return discarded_.emplace_back(this, AnimatorTransition::kAnyState, -1);
  }
  return anyState_.emplace_back(this, AnimatorTransition::kAnyState, t);
}

// Caches the rig per revision: rigRevision_ starts at 0 and revision_ at 1, so the first call
// builds it, and each added state makes it stale. Clips of two states that animate the same path
// share its slot.
void AnimatorController::BuildRig() const {
  if (rigRevision_ == revision_) return;
  rig_.Clear();
  slots_.clear();
  // One entry per state, in order, so slots_[i] belongs to state i; a state without a clip gets an
  // empty list to keep that alignment.
  for (const AnimatorState& s : states_)
    slots_.push_back(s.clip ? rig_.AddClip(*s.clip) : std::vector<int>{});
  rigRevision_ = revision_;
}

const BoneRig& AnimatorController::rig() const {
  BuildRig();
  return rig_;
}

// state must lie in [0, stateCount()). The reference is good until the next rebuild, which clears
// the lists.
const std::vector<int>& AnimatorController::trackSlots(int state) const {
  BuildRig();
  return slots_[static_cast<size_t>(state)];
}

}  // namespace sc
