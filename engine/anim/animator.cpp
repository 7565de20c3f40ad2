/*
 * Runs a state machine over a shared controller and writes the resulting pose to the bones. The
 * controller holds states, transitions and parameter definitions, while the animator holds its own
 * parameter values and playback positions. Setters and triggers only store values; Evaluate acts
 * on them by advancing time, finishing a completed blend, taking at most one transition, then
 * sampling and writing. Scripted Play and CrossFade calls go through the same Begin as the
 * controller's transitions, so both interrupt a running blend alike.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace sc {
namespace {
const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}
}  // namespace

void Animator::Awake() { world().Service<AnimationSystem>().Register(this); }

void Animator::SetController(ControllerPtr controller) {
  bones_.RestoreAndClear();
  controller_ = std::move(controller);
  // With the bones cleared as well, the next Evaluate binds to the new controller's rig.
  boundRevision_ = 0;
  inTransition_ = fromSnapshot_ = false;
  output_.clear();
  ResetParameters();
  current_ = next_ = Playback{};
  if (controller_ && controller_->defaultState() >= 0) current_.state = controller_->defaultState();
}

// Rebuilds the values in the same order as the controller's parameter list, so one index from
// Param serves both that list and params_.
void Animator::ResetParameters() {
  params_.clear();
  dampVelocity_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters()) {
    ParamValue v{};
    switch (p.type) {
      case AnimatorParameterType::Float:
        v.f = p.defaultFloat;
        break;
      case AnimatorParameterType::Int:
        v.i = p.defaultInt;
        break;
      case AnimatorParameterType::Bool:
        v.b = p.defaultBool;
        break;
      case AnimatorParameterType::Trigger:
        v.b = false;
        break;
    }
    params_.push_back(v);
  }
  dampVelocity_.assign(params_.size(), 0.0f);
}

int Animator::Param(std::string_view name, AnimatorParameterType type) const {
  int i = controller_ ? controller_->FindParameter(name) : -1;
  if (i >= 0 && controller_->parameters()[static_cast<size_t>(i)].type == type) return i;
  // Each name is logged once per animator, as setters are often called every frame. Missing and
  // mistyped names share the list, so a name reported for one reason is not reported again for the
  // other.
  if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
    reported_.emplace_back(name);
    if (i < 0)
      Log::Warning("Animator on '{}': no parameter '{}'", gameObject().name(), name);
    else
      Log::Warning("Animator on '{}': parameter '{}' is a {}, not a {}", gameObject().name(), name,
                   TypeName(controller_->parameters()[static_cast<size_t>(i)].type), TypeName(type));
  }
  return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Param(name, AnimatorParameterType::Float); i >= 0) params_[static_cast<size_t>(i)].f = value;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
  int i = Param(name, AnimatorParameterType::Float);
  if (i < 0) return;
  auto k = static_cast<size_t>(i);
  if (dampTime <= 0.0f) {
    params_[k].f = value;
    // Clears the stored velocity so that a later damped call starts from rest instead of carrying
    // on an old movement.
    dampVelocity_[k] = 0.0f;
    return;
  }
  params_[k].f = math::SmoothDamp(params_[k].f, value, dampVelocity_[k], dampTime, deltaTime);
}

float Animator::GetFloat(std::string_view name) const {
  int i = Param(name, AnimatorParameterType::Float);
  return i < 0 ? 0.0f : params_[static_cast<size_t>(i)].f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Param(name, AnimatorParameterType::Int); i >= 0) params_[static_cast<size_t>(i)].i = value;
}

int Animator::GetInteger(std::string_view name) const {
  int i = Param(name, AnimatorParameterType::Int);
  return i < 0 ? 0 : params_[static_cast<size_t>(i)].i;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Param(name, AnimatorParameterType::Bool); i >= 0) params_[static_cast<size_t>(i)].b = value;
}

bool Animator::GetBool(std::string_view name) const {
  int i = Param(name, AnimatorParameterType::Bool);
  return i >= 0 && params_[static_cast<size_t>(i)].b;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = Param(name, AnimatorParameterType::Trigger); i >= 0) params_[static_cast<size_t>(i)].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = Param(name, AnimatorParameterType::Trigger); i >= 0) params_[static_cast<size_t>(i)].b = false;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

AnimatorStateInfo Animator::Info(const Playback& p) const {
  AnimatorStateInfo info;
  if (!controller_ || p.state < 0) return info;
  const AnimatorState& s = controller_->state(p.state);
  info.name_ = &s.name;
  info.shortNameHash = s.hash;
  info.normalizedTime = static_cast<float>(p.time);
  info.length = s.length();
  info.speed = s.speed;
  info.loop = s.loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  return layer == 0 ? Info(current_) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  return layer == 0 && inTransition_ ? Info(next_) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const { return layer == 0 && inTransition_; }

float Animator::transitionProgress() const {
  // A blend of 2 seconds that is 0.5 seconds in gives 0.25. Outside a transition the result is 0,
  // not 1.
  return inTransition_ && blendDuration_ > 0.0f ? math::Clamp01(blendTime_ / blendDuration_) : 0.0f;
}

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  return CrossFade(stateName, 0.0f, layer, normalizedTime);
}

bool Animator::CrossFade(std::string_view stateName, float seconds, int layer, float normalizedTime) {
  // Layers above 0 are treated like an unknown state: a warning and false. Negative layers count
  // as layer 0.
  int s = controller_ && layer <= 0 ? controller_->FindState(stateName) : -1;
  if (s < 0) {
    Log::Warning("Animator on '{}': no state '{}' to play", gameObject().name(), stateName);
    return false;
  }
  Begin(s, normalizedTime, seconds);
  return true;
}

// Returns to the default state and the unanimated pose but keeps the parameter values, unlike
// SetController, which resets them.
void Animator::Rebind() {
  bones_.RestoreAndClear();
  boundRevision_ = 0;
  output_.clear();
  inTransition_ = fromSnapshot_ = false;
  current_ = next_ = Playback{};
  if (controller_) current_.state = controller_->defaultState();
}

void Animator::Bind() {
  bones_.RestoreAndClear();
  bones_.Bind(controller_->rig(), transform(), "Animator");
  boundRevision_ = controller_->revision();
  output_.clear();
  // A snapshot taken on the old rig may not match the new slots. A blend in progress goes on, but
  // samples current_ as its source again.
  fromSnapshot_ = false;
}

void Animator::Advance(Playback& p, float dt) const {
  // The position before the step is kept for ExitReached, which needs both ends of the frame's
  // advance.
  p.previous = p.time;
  if (p.state < 0) return;
  const AnimatorState& s = controller_->state(p.state);
  // Time counts in clip lengths, not seconds: dt 0.1 at speed 2 on a state of length 4 adds 0.05.
  // It is not wrapped or clamped here, so the whole part counts finished loops.
  p.time += static_cast<double>(dt) * s.speed / s.length();
}

// All conditions must hold, so a transition with none passes at once and depends on its exit time
// alone. A condition with a negative parameter index blocks its transition.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    if (c.parameter < 0) return false;
    const ParamValue& v = params_[static_cast<size_t>(c.parameter)];
    AnimatorParameterType type = controller_->parameters()[static_cast<size_t>(c.parameter)].type;
    float number = type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If:
        ok = v.b;
        break;
      case ConditionMode::IfNot:
        ok = !v.b;
        break;
      case ConditionMode::Equals:
        // The threshold is cut to a whole number, so 2.9 compares as 2.
        ok = v.i == static_cast<int>(c.threshold);
        break;
      case ConditionMode::NotEqual:
        ok = v.i != static_cast<int>(c.threshold);
        break;
      case ConditionMode::Greater:
        ok = number > c.threshold;
        break;
      case ConditionMode::Less:
        ok = number < c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::ExitReached(const AnimatorTransition& t) const {
  if (!t.hasExitTime) return true;
  const AnimatorState& s = controller_->state(current_.state);
  double e = t.exitTime;
  // With e = 0.75, a step from 1.70 to 1.80 compares floor(1.05) = 1 with floor(0.95) = 0 and
  // passes; the next step to 1.90 compares 1 with 1 and does not. The conditions must therefore
  // hold in the very frame of the crossing, or wait for the next loop. In the other case the test
  // stays true once the time has been reached.
  if (s.loop && e < 1.0) {
    // Passed k + e for some whole k during this frame's advance.
    return std::floor(current_.time - e) > std::floor(current_.previous - e);
  }
  return current_.time >= e;
}

// The first match in list order wins. Any-state transitions come first and may interrupt a blend,
// while the current state's own transitions wait until the blend is over.
const AnimatorTransition* Animator::FindTransition() const {
  for (const AnimatorTransition& t : controller_->anyStateTransitions()) {
    // Without this test a condition that stays true would restart its target state on every frame.
    if (!t.canTransitionToSelf && (t.to == current_.state || (inTransition_ && t.to == next_.state)))
      continue;
    if (ConditionsHold(t) && ExitReached(t)) return &t;
  }
  if (inTransition_ || current_.state < 0) return nullptr;
  for (const AnimatorTransition& t : controller_->state(current_.state).transitions)
    if (ConditionsHold(t) && ExitReached(t)) return &t;
  return nullptr;
}

void Animator::Begin(int state, float normalizedTime, float duration) {
  // Previous and current time start equal, so entering a state partway through does not count as
  // crossing an exit time.
  Playback target{state, normalizedTime, normalizedTime};
  if (duration <= 0.0f || current_.state < 0) {
    current_ = target;
    inTransition_ = fromSnapshot_ = false;
    return;
  }
  if (inTransition_) {
    // Interrupted: blend on from the pose last written, as the new source.
    fromSnapshot_ = !output_.empty();
    // Copied because output_ is overwritten by every evaluation, while the source pose has to stay
    // fixed for the whole blend.
    if (fromSnapshot_) scratch_ = output_;
    // Even when the snapshot is drawn as the source, the state that was fading in becomes current,
    // so state info and exit times follow it.
    current_ = next_;
  } else {
    fromSnapshot_ = false;
  }
  next_ = target;
  inTransition_ = true;
  blendTime_ = 0.0f;
  blendDuration_ = duration;
}

// Uses up the triggers named in this transition's conditions; other triggers stay set until a
// transition takes them or ResetTrigger clears them. This happens before Begin, which does not
// look at parameters.
void Animator::Take(const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions)
    if (c.parameter >= 0 &&
        controller_->parameters()[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
      params_[static_cast<size_t>(c.parameter)].b = false;
  Begin(t.to, t.offset, t.duration);
}

void Animator::SampleState(const Playback& p, Pose& pose) const {
  // Starting from the bind pose gives bones without a track a defined value, and a state without a
  // clip shows the bind pose itself.
  pose = bones_.bindPose();
  if (p.state < 0) return;
  const AnimatorState& s = controller_->state(p.state);
  if (!s.clip) return;
  // A looping time of 2.25 samples at 0.25, while a state that does not loop holds its last pose
  // from 1 onwards.
  double u = s.loop ? p.time - std::floor(p.time) : std::clamp(p.time, 0.0, 1.0);
  SampleClip(*s.clip, controller_->trackSlots(p.state), static_cast<float>(u) * s.clip->length(), pose);
}

void Animator::Evaluate(float dt) {
  if (!controller_ || controller_->stateCount() == 0) return;
  if (!bones_.bound() || boundRevision_ != controller_->revision()) Bind();

  float step = dt * speed_;
  Advance(current_, step);
  if (inTransition_) {
    Advance(next_, step);
    // The absolute value lets a blend finish when the animator runs backwards. At speed 0 the
    // blend stands still with the states.
    blendTime_ += std::fabs(step);
    // A finished blend is closed before transitions are looked up, so the new state's own
    // transitions can already be taken in this frame.
    if (blendTime_ >= blendDuration_) {
      current_ = next_;
      inTransition_ = fromSnapshot_ = false;
    }
  }
  // Taken after the advance, so a new target is first sampled exactly at its offset. A blend begun
  // here has progress 0 and still shows its source pose in this frame.
  if (const AnimatorTransition* t = FindTransition()) Take(*t);

  if (!inTransition_) {
    SampleState(current_, output_);
  } else {
    SampleState(next_, blendTarget_);
    if (fromSnapshot_)
      output_ = scratch_;
    else
      SampleState(current_, output_);
    BlendPose(output_, blendTarget_, transitionProgress());
  }
  bones_.Write(output_);
}

}  // namespace sc
