/*
 * Samples the easing curves over [0, 1] and checks their shape, not their formulas. Some tests
 * walk all `EaseType` values by number, so a new curve is covered once `kEaseTypeCount` includes
 * it. The others pick out curves that overshoot, the name parser and the punch curve.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace sc {
namespace {

// Depends on the order of the enum: whatever lies between `EaseInQuad` and `EaseInOutCirc` is
// expected to rise without turning back.
bool IsMonotonicFamily(EaseType type) {
  return type == EaseType::Linear ||
         (type >= EaseType::EaseInQuad && type <= EaseType::EaseInOutCirc);
}

TEST(EaseTest, EveryCurveHitsItsEndPointsExactlyAndReadsBackByName) {
  for (int i = 0; i < kEaseTypeCount; ++i) {
    const auto type = static_cast<EaseType>(i);
    const std::string name(EaseName(type));
    SCOPED_TRACE(name);
    EXPECT_EQ(Ease(type, 0.0f), 0.0f);
    EXPECT_EQ(Ease(type, 1.0f), 1.0f);
    // Times outside [0, 1] are clamped to the end points, even for curves that overshoot in
    // between.
    EXPECT_EQ(Ease(type, -0.5f), 0.0f);
    EXPECT_EQ(Ease(type, 1.5f), 1.0f);
    EXPECT_EQ(ParseEase(name), type);
    // Near the ends the curve is near the end points (no jump at 0 or 1).
    EXPECT_NEAR(Ease(type, 1e-6f), 0.0f, 0.01f);
    EXPECT_NEAR(Ease(type, 1.0f - 1e-6f), 1.0f, 0.01f);
  }
}

TEST(EaseTest, PlainCurvesRiseMonotonicallyAndInOutCurvesPassTheMiddle) {
  for (int i = 0; i < kEaseTypeCount; ++i) {
    const auto type = static_cast<EaseType>(i);
    if (!IsMonotonicFamily(type)) continue;
    SCOPED_TRACE(std::string(EaseName(type)));
    float previous = 0.0f;
    for (int k = 1; k <= 1000; ++k) {
      const float v = Ease(type, k / 1000.0f);
      // Equal neighbours are allowed, since a flat stretch can give the same float twice.
      ASSERT_GE(v, previous) << "at t=" << k / 1000.0f;
      previous = v;
    }
    // The in-out curves are picked by their name, so a renamed one would skip the middle check.
    if (EaseName(type).starts_with("easeInOut")) {
      EXPECT_NEAR(Ease(type, 0.5f), 0.5f, 1e-5f);
    }
  }
}

TEST(EaseTest, OvershootingCurvesLeaveTheRange) {
  auto maxOf = [](EaseType type) {
    float m = 0.0f;
    for (int k = 0; k <= 1000; ++k) m = std::max(m, Ease(type, k / 1000.0f));
    return m;
  };
  EXPECT_GT(maxOf(EaseType::Spring), 1.05f);
  EXPECT_GT(maxOf(EaseType::EaseOutBack), 1.05f);
  EXPECT_GT(maxOf(EaseType::EaseOutElastic), 1.05f);
  // This curve pulls back below 0 before it rises.
  EXPECT_LT(Ease(EaseType::EaseInBack, 0.2f), 0.0f);
  // Bounce touches 1 inside the curve and stays within [0, 1].
  for (int k = 0; k <= 1000; ++k) {
    const float v = Ease(EaseType::EaseOutBounce, k / 1000.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f + 1e-6f);
  }
}

TEST(EaseTest, NamesParseInAnyCaseAndUnknownNamesDoNot) {
  EXPECT_EQ(ParseEase("easeOutBack"), EaseType::EaseOutBack);
  EXPECT_EQ(ParseEase("EASEINOUTELASTIC"), EaseType::EaseInOutElastic);
  EXPECT_EQ(ParseEase("Linear"), EaseType::Linear);
  EXPECT_EQ(ParseEase("spring"), EaseType::Spring);
  EXPECT_FALSE(ParseEase("wobble").has_value());
  EXPECT_FALSE(ParseEase("").has_value());
}

TEST(EaseTest, PunchCurveSwingsOutAndEndsAtRest) {
  EXPECT_EQ(PunchCurve(0.0f), 0.0f);
  EXPECT_EQ(PunchCurve(1.0f), 0.0f);
  float peak = 0.0f;
  for (int k = 0; k <= 1000; ++k) peak = std::max(peak, PunchCurve(k / 1000.0f));
  EXPECT_GT(peak, 0.8f);
  EXPECT_LE(peak, 1.0f);
  // By 95% of the time the swing has almost died out, so there is no visible jump to rest.
  EXPECT_LT(std::fabs(PunchCurve(0.95f)), 0.01f);
}

}  // namespace
}  // namespace sc
