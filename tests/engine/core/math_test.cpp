/*
 * Pins down the conventions that the rest of the engine builds on: axis directions and rotation
 * order, angle wrapping, rounding, the bounds of random ranges, and how transforms follow their
 * parents. The transform tests also fix when listeners are told of a change, which depends on
 * whether the world values have been read since the last notice. Vectors are compared component by
 * component within a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "tests/support/headless_world.h"

namespace sc::test {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Maths, EulerConventions) {
  // A positive turn about x tips forward downwards: for 30 degrees the result is about (0, -0.5,
  // 0.866).
  ExpectNear(math::Euler(30, 0, 0) * math::kForward,
             {0, -std::sin(30 * math::kDeg2Rad), std::cos(30 * math::kDeg2Rad)});  // looks down
  ExpectNear(math::Euler(0, 90, 0) * math::kForward, {1, 0, 0});                   // turns right
  ExpectNear(math::Euler(0, 0, 90) * math::kRight, {0, 1, 0});
  // Z first, then X, then Y.
  Quaternion q = math::Euler(20, 40, 60);
  // A product of quaternions applies its rightmost factor first, so the z turn stands last in the
  // expression.
  Quaternion manual = math::AngleAxis(40, math::kUp) * math::AngleAxis(20, math::kRight) *
                      math::AngleAxis(60, math::kForward);
  ExpectNear(q * Vector3(1, 2, 3), manual * Vector3(1, 2, 3));
  // Right of forward is (forward.z, 0, -forward.x).
  Vector3 f = math::Euler(0, 35, 0) * math::kForward;
  ExpectNear(math::Euler(0, 35, 0) * math::kRight, {f.z, 0, -f.x});
}

TEST(Maths, EulerAnglesReadBackInRange) {
  struct Case { Vector3 in, out; };
  for (const Case& c : std::vector<Case>{{{10, 20, 30}, {10, 20, 30}},
                                         {{-10, -20, 0}, {350, 340, 0}},
                                         {{0, 370, 0}, {0, 10, 0}},
                                         {{80, 200, 5}, {80, 200, 5}}}) {
    // Angles read back between 0 and 360, so -10 becomes 350 and 370 becomes 10. The tolerance is
    // wider than the default because these values are in degrees.
    ExpectNear(math::EulerAngles(math::Euler(c.in)), c.out, 1e-2f);
  }
}

TEST(Maths, LookRotationAndFromTo) {
  Vector3 dir = math::Normalize(Vector3(3, -1, 2));
  ExpectNear(math::LookRotation(dir) * math::kForward, dir);
  ExpectNear(math::FromToRotation({0, 0, 1}, {1, 0, 0}) * Vector3(0, 0, 1), {1, 0, 0});
  // Opposite directions are the special case: their cross product is zero and gives no axis, so
  // the half turn needs an axis chosen some other way.
  ExpectNear(math::FromToRotation({0, 0, 1}, {0, 0, -1}) * Vector3(0, 0, 1), {0, 0, -1});
}

TEST(Maths, ScalarHelpers) {
  // The factor 1.5 is clamped to 1, so the result stops at the end value.
  EXPECT_FLOAT_EQ(math::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_FLOAT_EQ(math::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(math::MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);
  EXPECT_FLOAT_EQ(math::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(math::DeltaAngle(10, 350), -20);
  // The short way from 350 to 10 is +20, and half of it gives 360. The result is not wrapped to 0.
  EXPECT_FLOAT_EQ(math::LerpAngle(350, 10, 0.5f), 360);
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(math::RoundToInt(2.5f), 2);
  EXPECT_EQ(math::RoundToInt(3.5f), 4);
  EXPECT_EQ(math::RoundToInt(-2.5f), -2);
  EXPECT_EQ(-7 / 2, -3);  // integer division truncates toward zero
}

TEST(RandomTest, SeededRangesAreReproducibleAndInBounds) {
  Random::Seed(7);
  std::vector<int> a;
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(-50, 50);
    ASSERT_GE(v, -50);
    // The integer range leaves out its upper bound, so 49 is the highest value, while the float
    // range may return both ends.
    ASSERT_LT(v, 50);
    sawLow |= v == -50;
    sawHigh |= v == 49;
    a.push_back(v);
    float f = Random::Range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  Random::Seed(7);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Random::Range(-50, 50), a[static_cast<size_t>(i)]);
    // The float draw is repeated although its value is unused. Both calls draw from one sequence,
    // and without it the following integers would no longer line up with the first run.
    Random::Range(0.5f, 1.5f);
  }
}

TEST(TransformTest, WorldValuesFollowParentsAndReparentingKeepsWorldPose) {
  World w;
  GameObject* parent = w.CreateGameObject("p");
  GameObject* child = w.CreateGameObject("c", parent);
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetRotation(math::Euler(0, 90, 0));
  child->transform().SetLocalPosition({0, 0, 2});
  // The parent's quarter turn points its forward along +x, so the child's local (0, 0, 2) lands at
  // 10 + 2 = 12.
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().forward(), {1, 0, 0});
  child->transform().SetParent(nullptr, true);
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().forward(), {1, 0, 0});
  child->transform().SetParent(&parent->transform(), true);
  ExpectNear(child->transform().localPosition(), {0, 0, 2});
  parent->transform().SetLocalScale({2, 2, 2});
  // The parent's scale doubles the offset: 10 + 2 * 2 = 14. The inverse transform divides it out
  // again and returns (0, 0, 2).
  ExpectNear(child->transform().position(), {14, 0, 0});
  ExpectNear(parent->transform().InverseTransformPoint({14, 0, 0}), {0, 0, 2});
}

namespace {
struct CountingListener : TransformListener {
  void TransformChanged(Transform&) override { ++told; }
  int told = 0;
};
}  // namespace

TEST(TransformTest, ListenersHearOnceOfStaleWorldValuesUntilTheyAreReadAgain) {
  World w;
  GameObject* parent = w.CreateGameObject("p");
  GameObject* child = w.CreateGameObject("c", parent);
  Transform& t = child->transform();
  (void)t.position();
  CountingListener a, b;
  t.AddListener(a);
  t.AddListener(b);
  parent->transform().SetPosition({1, 0, 0});
  parent->transform().SetPosition({2, 0, 0});
  t.SetLocalRotation(math::Euler(0, 30, 0));
  // Three changes give one notice: the first makes the world values stale, and the others find
  // them stale already.
  EXPECT_EQ(a.told, 1) << "silent until read again";
  EXPECT_EQ(b.told, 1);
  (void)parent->transform().position();
  parent->transform().SetPosition({3, 0, 0});
  EXPECT_EQ(a.told, 1) << "reading the parent does not bring the child up to date";
  // This read brings the child up to date, so the scale change on the next line is reported again.
  ExpectNear(t.position(), {3, 0, 0});
  t.SetLocalScale(Vector3(2.0f));
  EXPECT_EQ(a.told, 2);
  t.RemoveListener(a);
  (void)t.localToWorldMatrix();
  // The matrix read just above refreshed the values, so this change is reported. It reaches b
  // alone, as a has been removed.
  child->transform().SetParent(nullptr);
  EXPECT_EQ(a.told, 2);
  EXPECT_EQ(b.told, 3);
  t.RemoveListener(b);
}

}  // namespace sc::test
