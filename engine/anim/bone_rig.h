#pragma once
// The bones a set of clips animates: a slot per distinct bone path with the union of channels the
// clips write, and for each clip the slot of each of its tracks. A rig is shared by every
// component playing the same clips; BoundBones resolves it against one animated root.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/bone_pose.h"
#include "engine/core/object.h"

namespace sc {

class Transform;

class BoneRig {
 public:
  // Adds the clip's paths and channels; returns the slot of each of its tracks.
  std::vector<int> AddClip(const AnimationClip& clip);
  int SlotOf(std::string_view path);  // finds or adds
  void Clear();

  size_t size() const { return paths_.size(); }
  const std::vector<std::string>& paths() const { return paths_; }
  const std::vector<uint8_t>& channels() const { return channels_; }

 private:
  std::vector<std::string> paths_;
  std::vector<uint8_t> channels_;
};

// Samples a clip at `time` seconds (already wrapped or clamped) into the slots of a pose.
void SampleClip(const AnimationClip& clip, const std::vector<int>& trackSlots, float time, Pose& pose);

// A rig's paths resolved under one root, with the bind pose each bone had when it was bound.
class BoundBones {
 public:
  // Resolves every path under `root` (a missing path is logged once and skipped) and captures the
  // bind pose of each found bone. `owner` names the component in the log line.
  void Bind(const BoneRig& rig, Transform& root, std::string_view owner);
  // Puts the bound bones back to their bind pose and forgets them.
  void RestoreAndClear();
  bool bound() const { return bound_; }
  size_t size() const { return bones_.size(); }
  const Pose& bindPose() const { return bind_; }

  // Writes the rig's channels of `pose` into the bones that are still alive.
  void Write(const Pose& pose) const;

 private:
  struct Bone {
    Transform* transform = nullptr;
    std::shared_ptr<detail::Lifeline> life;
    uint8_t channels = 0;
  };
  std::vector<Bone> bones_;
  Pose bind_;
  bool bound_ = false;
};

}  // namespace sc
