/*
 * Builds clips from keys with ClipBuilder and reads them back at chosen times, checking key order,
 * interpolation and the channels a track holds. Poses are sampled straight from the clip, so no
 * world or skeleton is involved. Each clip keys a single bone path, which is what lets Sample read
 * track 0.
 */
#include "engine/anim/animation_clip.h"

#include <gtest/gtest.h>

namespace sc::test {
namespace {

BonePose Sample(const AnimationClip& clip, float t) {
  BonePose p;
  clip.SampleTrack(0, t, p);
  return p;
}

TEST(AnimationClip, PositionsInterpolateLinearlyAndHoldOutsideTheKeys) {
  // Keys given out of order land sorted; a key at an existing time replaces it.
  ClipPtr clip = ClipBuilder("move")
                     .Position("a", 3, {2, 4, 0})
                     .Position("a", 0, {0, 0, 0})
                     .Position("a", 1, {9, 9, 9})
                     .Position("a", 1, {2, 0, 0})
                     .Build();
  EXPECT_FLOAT_EQ(clip->length(), 3.0f) << "length fitted to the last key";
  // Four calls leave three keys because two share time 1. The later value {2, 0, 0} wins, so t =
  // 0.5 gives x = 1.
  ASSERT_EQ(clip->tracks()[0].positions.size(), 3u);
  struct Case {
    float t;
    Vector3 want;
  };
  // Times -1 and 5 hold the end keys. Time 2 is halfway from {2, 0, 0} at 1 to {2, 4, 0} at 3, so
  // y is 2.
  for (Case c : {Case{-1, {0, 0, 0}}, Case{0, {0, 0, 0}}, Case{0.5f, {1, 0, 0}}, Case{1, {2, 0, 0}},
                 Case{2, {2, 2, 0}}, Case{3, {2, 4, 0}}, Case{5, {2, 4, 0}}}) {
    SCOPED_TRACE(c.t);
    Vector3 p = Sample(*clip, c.t).position;
    EXPECT_NEAR(p.x, c.want.x, 1e-5f);
    EXPECT_NEAR(p.y, c.want.y, 1e-5f);
  }
  EXPECT_EQ(clip->tracks()[0].channels(), kChannelPosition);
}

TEST(AnimationClip, RotationsUseNlerpOrSlerp) {
  auto build = [](bool slerp) {
    ClipBuilder b("turn", 1);
    if (slerp) b.Slerp();
    return b.Euler("a", 0, {0, 0, 0}).Euler("a", 1, {0, 90, 0}).Build();
  };
  ClipPtr nlerp = build(false), slerp = build(true);
  EXPECT_NEAR(math::Angle(Sample(*nlerp, 0.5f).rotation, math::kIdentity), 45.0f, 1e-3f);
  EXPECT_NEAR(math::Angle(Sample(*slerp, 0.25f).rotation, math::kIdentity), 22.5f, 1e-3f);
  // The two methods agree at the midpoint by symmetry, so they are told apart at a quarter, where
  // nlerp gives about 21.6 degrees against slerp's 22.5.
  float n = math::Angle(Sample(*nlerp, 0.25f).rotation, math::kIdentity);
  EXPECT_GT(n, 18.0f);
  EXPECT_LT(n, 22.5f) << "nlerp lags slerp in the first half";
}

TEST(AnimationClip, SampledTracksSpanTheClip) {
  ClipPtr clip = ClipBuilder("wag", 2.0f)
                     .Loop()
                     .SampledEuler("tail", 5, [](float u) { return Vector3(0, 40 * u, 0); })
                     .SampledPosition("tail", 3, [](float u) { return Vector3(u, 0, 0); })
                     .Scale("tail", 0, {2, 2, 2})
                     .Build();
  const BoneTrack& t = clip->tracks()[0];
  ASSERT_EQ(t.rotations.size(), 5u);
  EXPECT_FLOAT_EQ(t.rotations.back().time, 2.0f);
  EXPECT_EQ(t.positions.size(), 3u);
  EXPECT_TRUE(clip->loop());
  // One second is the middle of the clip, where u is 0.5: x is 0.5 and yaw is 40 × 0.5 = 20. The
  // single scale key at 0 holds.
  BonePose p = Sample(*clip, 1.0f);
  EXPECT_NEAR(p.position.x, 0.5f, 1e-5f);
  EXPECT_NEAR(math::Angle(p.rotation, math::Euler(0, 20, 0)), 0.0f, 1e-2f);
  EXPECT_FLOAT_EQ(p.scale.y, 2.0f);
}

}  // namespace
}  // namespace sc::test
