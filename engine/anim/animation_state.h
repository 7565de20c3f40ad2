#pragma once
// One clip of a clip player (Animation): its playback time, speed, wrap mode and blend weight.
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace sc {

enum class WrapMode {
  Once,          // stops at the end holding the last pose; time rewinds to 0
  Loop,          // wraps; time keeps growing
  ClampForever,  // holds the last pose and keeps playing
};

class AnimationState {
 public:
  AnimationState(std::string name, ClipPtr clip)
      : wrapMode(clip->loop() ? WrapMode::Loop : WrapMode::Once),
        name_(std::move(name)),
        clip_(std::move(clip)) {}

  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return *clip_; }
  float length() const { return clip_->length(); }
  float normalizedTime() const { return time / clip_->playbackLength(); }
  void SetNormalizedTime(float t) { time = t * clip_->playbackLength(); }
  bool isPlaying() const { return playing_; }
  float weight() const { return weight_; }

  float speed = 1.0f;
  float time = 0.0f;  // seconds
  WrapMode wrapMode;

 private:
  friend class Animation;
  std::string name_;
  ClipPtr clip_;
  std::vector<int> slots_;  // rig slot of each track
  bool playing_ = false;
  float weight_ = 0.0f;
  float fadeRate_ = 0.0f;  // weight change per second; 0 when not fading
  float fadeTarget_ = 1.0f;
};

}  // namespace sc
