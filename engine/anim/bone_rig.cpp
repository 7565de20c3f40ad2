/*
 * Maps bone paths to numbered slots and carries sampled poses to the live transforms through them.
 * A clip's tracks are sampled into their slots, and the same slot numbers index the bound bones,
 * so the pose, the rig and the bindings must have matching sizes.
 */
#include "engine/anim/bone_rig.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace sc {

int BoneRig::SlotOf(std::string_view path) {
  for (size_t i = 0; i < paths_.size(); ++i)
    if (paths_[i] == path) return static_cast<int>(i);
  paths_.emplace_back(path);
  channels_.push_back(0);
  return static_cast<int>(paths_.size() - 1);
}

std::vector<int> BoneRig::AddClip(const AnimationClip& clip) {
  std::vector<int> slots;
  slots.reserve(clip.tracks().size());
  for (const BoneTrack& t : clip.tracks()) {
    int s = SlotOf(t.path);
    // Union over clips: position from one and rotation from another make Write set both.
    channels_[static_cast<size_t>(s)] |= t.channels();
    slots.push_back(s);
  }
  return slots;
}

void BoneRig::Clear() {
  paths_.clear();
  channels_.clear();
}

void SampleClip(const AnimationClip& clip, const std::vector<int>& trackSlots, float time, Pose& pose) {
  for (size_t i = 0; i < trackSlots.size(); ++i)
    clip.SampleTrack(i, time, pose[static_cast<size_t>(trackSlots[i])]);
}

// Captures whatever pose the bones have now, so restore earlier bindings first or an animated pose
// becomes the bind pose.
void BoundBones::Bind(const BoneRig& rig, Transform& root, std::string_view owner) {
  bones_.assign(rig.size(), Bone{});
  bind_.assign(rig.size(), BonePose{});
  for (size_t i = 0; i < rig.size(); ++i) {
    const std::string& path = rig.paths()[i];
    Transform* t = path.empty() ? &root : root.Find(path);
    if (!t) {
      Log::Warning("{} on '{}': no bone at path '{}'", owner, root.gameObject().name(), path);
      // The slot keeps its null transform, so later slots still line up with the rig.
      continue;
    }
    bones_[i] = Bone{t, t->gameObject().lifeline(), rig.channels()[i]};
    bind_[i] = BonePose{t->localPosition(), t->localRotation(), t->localScale()};
  }
  bound_ = true;
}

void BoundBones::RestoreAndClear() {
  if (bound_) Write(bind_);
  bones_.clear();
  bind_.clear();
  bound_ = false;
}

void BoundBones::Write(const Pose& pose) const {
  for (size_t i = 0; i < bones_.size(); ++i) {
    const Bone& b = bones_[i];
    // The null test comes first because an unresolved bone has no lifeline either.
    if (!b.transform || !b.life->alive) continue;
    const BonePose& p = pose[i];
    if (b.channels & kChannelPosition) b.transform->SetLocalPosition(p.position);
    if (b.channels & kChannelRotation) b.transform->SetLocalRotation(p.rotation);
    if (b.channels & kChannelScale) b.transform->SetLocalScale(p.scale);
  }
}

}  // namespace sc
