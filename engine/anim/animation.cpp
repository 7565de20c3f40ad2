/*
 * Plays named clips on a bone hierarchy and blends those that overlap by weight. Play, CrossFade
 * and Stop change the flags, weights and fade settings of the states, not the bones; the next
 * Evaluate advances the times, samples the clips and writes one combined pose. Adding a clip marks
 * the rig dirty, and it is rebuilt when something next plays.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace sc {

void Animation::Awake() { world().Service<AnimationSystem>().Register(this); }

void Animation::OnEnable() {
  if (playAutomatically && !isPlaying() && !defaultClip_.empty()) Play();
}

AnimationState& Animation::AddClip(ClipPtr clip, std::string name) {
  if (name.empty()) name = clip->name();
  if (AnimationState* existing = State(name)) {
    Log::Warning("Animation on '{}': clip '{}' added twice; keeping the first", gameObject().name(), name);
    return *existing;
  }
  states_.push_back(std::make_unique<AnimationState>(name, std::move(clip)));
  if (defaultClip_.empty()) defaultClip_ = name;
  rigDirty_ = true;
  return *states_.back();
}

AnimationState* Animation::State(std::string_view name) {
  for (auto& s : states_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

const AnimationState* Animation::State(std::string_view name) const {
  for (auto& s : states_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

void Animation::Halt(AnimationState& s) {
  s.playing_ = false;
  s.time = 0.0f;
  s.weight_ = 0.0f;
  s.fadeRate_ = 0.0f;
  s.fadeTarget_ = 1.0f;
}

bool Animation::Play(std::string_view name) {
  AnimationState* target = State(name);
  if (!target) {
    Log::Warning("Animation on '{}': no clip '{}' to play", gameObject().name(), name);
    return false;
  }
  for (auto& s : states_)
    if (s.get() != target && s->playing_) Halt(*s);
  target->playing_ = true;
  target->weight_ = 1.0f;
  target->fadeRate_ = 0.0f;
  target->fadeTarget_ = 1.0f;
  return true;
}

bool Animation::Play() { return Play(defaultClip_); }

bool Animation::CrossFade(std::string_view name, float fadeLength) {
  if (fadeLength <= 0.0f) return Play(name);
  AnimationState* target = State(name);
  if (!target) {
    Log::Warning("Animation on '{}': no clip '{}' to fade in", gameObject().name(), name);
    return false;
  }
  // The rate is for a full change of weight, so a clip at weight 0.5 fades out in half of
  // fadeLength.
  float rate = 1.0f / fadeLength;
  for (auto& s : states_) {
    if (s.get() == target || !s->playing_) continue;
    s->fadeTarget_ = 0.0f;
    s->fadeRate_ = rate;
  }
  // A clip that is already playing keeps its weight, so calling it back halfway through its
  // fade-out causes no jump.
  if (!target->playing_) target->weight_ = 0.0f;
  target->playing_ = true;
  target->fadeTarget_ = 1.0f;
  target->fadeRate_ = rate;
  return true;
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* s = State(name);
  return s && s->playing_;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->playing_; });
}

void Animation::Stop() {
  for (auto& s : states_) Halt(*s);
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = State(name)) Halt(*s);
}

void Animation::Rebuild() {
  bones_.RestoreAndClear();
  rig_.Clear();
  // Clearing the rig makes the old slot numbers stale, so every state's clip is added again, not
  // just the new one.
  for (auto& s : states_) s->slots_ = rig_.AddClip(*s->clip_);
  bones_.Bind(rig_, transform(), "Animation");
  rigDirty_ = false;
}

void Animation::Evaluate(float dt) {
  if (!isPlaying()) return;
  if (rigDirty_) Rebuild();

  output_ = bones_.bindPose();
  float total = 0.0f;
  for (auto& sp : states_) {
    AnimationState& s = *sp;
    if (!s.playing_) continue;
    s.time += dt * s.speed;
    if (s.fadeRate_ > 0.0f) {
      // A 0.5 s fade has rate 2, so a 0.05 s frame moves the weight by 0.1. The min and max stop
      // it exactly on the target, which the equality test below relies on.
      float step = s.fadeRate_ * std::fabs(dt);
      s.weight_ = s.fadeTarget_ > s.weight_ ? std::min(s.fadeTarget_, s.weight_ + step)
                                            : std::max(s.fadeTarget_, s.weight_ - step);
      if (s.weight_ == s.fadeTarget_) s.fadeRate_ = 0.0f;
    }
    float length = s.clip_->length();
    float t = s.time;
    bool ended = false;
    if (s.wrapMode == WrapMode::Loop) {
      float l = s.clip_->playbackLength();
      // With l = 2, time 5 wraps to 1 and time -0.5 wraps to 1.5, so backward play loops too.
      t = s.time - std::floor(s.time / l) * l;
    } else {
      // The end depends on direction: a backward clip ends at 0, so its time must be set towards
      // the end before it is played.
      ended = s.speed >= 0.0f ? s.time >= length : s.time <= 0.0f;
      t = std::clamp(s.time, 0.0f, length);
    }
    if (s.weight_ > 0.0f) {
      sample_ = bones_.bindPose();
      SampleClip(*s.clip_, s.slots_, t, sample_);
      AccumulatePose(output_, sample_, s.weight_, total);
      total += s.weight_;
    }
    // Halt rewinds the time, so it comes after sampling; a Once clip thus still contributes its
    // end pose in the frame it stops.
    if ((ended && s.wrapMode == WrapMode::Once) || (s.fadeTarget_ == 0.0f && s.weight_ == 0.0f)) Halt(s);
  }
  bones_.Write(output_);
}

}  // namespace sc
