#pragma once
// A clip player: a set of named clips played directly, without a state machine. Evaluated by the
// AnimationSystem with the animators (after Update, before LateUpdate, on scaled time). While any
// clip plays, every bone its clips animate is rewritten each frame (from the bind pose where the
// playing clips have no track); with nothing playing the bones are left alone.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/anim/bone_rig.h"
#include "engine/core/component.h"

namespace sc {

class Animation : public Component {
 public:
  // Adds a clip under its own name or `name`; the first clip added is the default.
  AnimationState& AddClip(ClipPtr clip, std::string name = {});
  // The clip state by name, or nullptr.
  AnimationState* State(std::string_view name);
  const AnimationState* State(std::string_view name) const;
  AnimationState* operator[](std::string_view name) { return State(name); }
  int clipCount() const { return static_cast<int>(states_.size()); }

  void SetDefaultClip(std::string_view name) { defaultClip_ = std::string(name); }
  const std::string& defaultClip() const { return defaultClip_; }
  // Plays the default clip when switched on (off unless set).
  bool playAutomatically = false;

  // Plays the clip from its current time (0 unless set or left mid-way) and stops every other.
  // An unknown clip is logged and returns false.
  bool Play(std::string_view name);
  bool Play();  // the default clip
  // Fades the clip in and every other playing clip out over `fadeLength` seconds.
  bool CrossFade(std::string_view name, float fadeLength = 0.3f);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;
  // Stops and rewinds; the bones keep the pose they had.
  void Stop();
  void Stop(std::string_view name);

  // One evaluation step on dt seconds; the AnimationSystem calls it every frame.
  void Evaluate(float dt);

  void Awake() override;
  void OnEnable() override;

 private:
  void Rebuild();
  static void Halt(AnimationState& s);

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::string defaultClip_;
  BoneRig rig_;
  BoundBones bones_;
  bool rigDirty_ = true;
  Pose output_, sample_;
};

}  // namespace sc
