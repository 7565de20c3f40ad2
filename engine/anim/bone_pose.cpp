/*
 * Mixes pose buffers in place, slot by slot; `from` needs at least as many bones as `into`.
 */
#include "engine/anim/bone_pose.h"

namespace sc {

void BlendPose(Pose& into, const Pose& from, float weight) {
  if (weight <= 0.0f) return;
  if (weight >= 1.0f) {
    into = from;
    return;
  }
  for (size_t i = 0; i < into.size(); ++i) {
    BonePose& a = into[i];
    const BonePose& b = from[i];
    a.position += (b.position - a.position) * weight;
    a.rotation = math::Lerp(a.rotation, b.rotation, weight);
    a.scale += (b.scale - a.scale) * weight;
  }
}

void AccumulatePose(Pose& into, const Pose& from, float weight, float totalBefore) {
  float total = totalBefore + weight;
  if (total <= 0.0f) return;
  // Values 10, 20, 30 weighted 1, 1, 2 give 10, then 15 (1/2), then 22.5 (2/4).
  BlendPose(into, from, weight / total);
}

}  // namespace sc
