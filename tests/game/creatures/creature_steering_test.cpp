/*
 * Holds the steering functions to the general math helpers: facing a direction, turning part of
 * the way and stepping towards a point must agree with them to within 1e-6.
 */
#include <gtest/gtest.h>

#include "game/creatures/creature_steering.h"

namespace game::steering {
namespace {

// Drops the sign of the dot product, since q and -q are the same rotation; equal rotations give 0.
float RotationGap(const sc::Quaternion& a, const sc::Quaternion& b) {
  return std::fabs(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))) - 1.0f);
}

TEST(CreatureSteering, MatchesTheGeneralHelpers) {
  for (sc::Vector3 d : {sc::Vector3(0, 0, 1), sc::Vector3(0, 0, -3), sc::Vector3(5, 0, 0), sc::Vector3(-2, 1, 7),
                        sc::Vector3(3, -4, -0.5f), sc::Vector3(-0.01f, 9, 0.02f), sc::Vector3(0, 2, 0),
                        sc::Vector3(0, -1, 0), sc::Vector3(1e-3f, 0, -1e-3f)}) {
    SCOPED_TRACE(testing::Message() << d.x << "," << d.y << "," << d.z);
    const sc::Quaternion look = LookAlong(d);
    EXPECT_LT(RotationGap(look, sc::math::LookRotation(d, sc::math::kUp)), 1e-6f);
    const sc::Quaternion from = sc::math::Euler(10, 200, -5);
    EXPECT_LT(RotationGap(TurnToward(from, look, 0.3f), sc::math::Lerp(from, look, 0.3f)), 1e-6f);
  }
  EXPECT_EQ(LookAlong(sc::Vector3(0.0f)), sc::math::kIdentity);

  // The offset is (3, 4, 0), length 5: a step of 10 must land exactly on b, while 2.5 stops
  // halfway.
  const sc::Vector3 a(1, 2, 3), b(4, 6, 3);
  EXPECT_EQ(MoveTowards(a, b, 10.0f), b);
  EXPECT_NEAR(sc::math::Distance(MoveTowards(a, b, 2.5f), sc::math::MoveTowards(a, b, 2.5f)), 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(Distance(a, b), 5.0f);
}

}  // namespace
}  // namespace game::steering
