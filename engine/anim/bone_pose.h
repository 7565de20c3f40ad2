#pragma once
// Local bone values and the pose buffers animation is sampled and blended in.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace sc {

enum BoneChannel : uint8_t {
  kChannelPosition = 1u << 0,
  kChannelRotation = 1u << 1,
  kChannelScale = 1u << 2,
};

struct BonePose {
  Vector3 position{0.0f};
  Quaternion rotation{1, 0, 0, 0};
  Vector3 scale{1.0f};
};

using Pose = std::vector<BonePose>;

// into = lerp(into, from, weight) on every bone, channel by channel (rotations by nlerp).
void BlendPose(Pose& into, const Pose& from, float weight);
// Incremental weighted average: after adding weights w1..wn (total W), `into` is their mean.
// `totalBefore` is the sum of the weights already in `into`.
void AccumulatePose(Pose& into, const Pose& from, float weight, float totalBefore);

}  // namespace sc
