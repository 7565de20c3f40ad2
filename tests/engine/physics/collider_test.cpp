/*
 * Checks collider geometry against values worked out by hand: world bounds, the closest point to a
 * query, and ray hits after the shape is edited. Objects are placed through the PhysicsTest
 * helpers, then their transform or shape is changed and the collider or a raycast is asked again.
 * No step runs between a change and the check that follows it, so each change has to show at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/physics/physics_fixture.h"

namespace sc::test {
namespace {

class ColliderTest : public PhysicsTest {};

TEST_F(ColliderTest, BoundsFollowPositionRotationAndScale) {
  GameObject* g = MakeBox("box", {1, 2, 3}, {2, 4, 6}, 0);
  auto* box = g->GetComponent<BoxCollider>();
  box->SetCenter({0, 1, 0});
  Bounds b = box->bounds();
  // The object's position (1, 2, 3) plus the local centre (0, 1, 0) gives (1, 3, 3); extents are
  // half the size.
  EXPECT_NEAR(glm::length(b.center - Vector3(1, 3, 3)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(b.extents - Vector3(1, 2, 3)), 0.0f, 1e-4f);
  g->transform().SetRotation(math::Euler(0, 90, 0));
  g->transform().SetLocalScale({2, 1, 1});
  b = box->bounds();
  // Scaling the half sizes (1, 2, 3) by (2, 1, 1) gives (2, 2, 3), and the quarter turn about Y
  // swaps X and Z.
  EXPECT_NEAR(glm::length(b.extents - Vector3(3, 2, 2)), 0.0f, 1e-3f);
}

TEST_F(ColliderTest, ClosestPoint) {
  GameObject* boxObject = MakeBox("box", {0, 0, 0}, {2, 2, 2});
  GameObject* capsuleObject = Make("capsule");
  capsuleObject->transform().SetPosition({10, 0, 0});
  // The height of 3 includes the caps, so the capsule ends at y = 1.5 and y = -1.5.
  auto* capsule = capsuleObject->AddComponent<CapsuleCollider>(0.5f, 3.0f);
  auto* box = boxObject->GetComponent<BoxCollider>();
  struct Case {
    Collider* collider;
    Vector3 query, expected;
  };
  const Case cases[] = {
      {box, {0.5f, 0.2f, -0.3f}, {0.5f, 0.2f, -0.3f}},  // inside: itself
      {box, {5, 0.5f, 0}, {1, 0.5f, 0}},
      {box, {3, 3, 3}, {1, 1, 1}},
      {capsule, {10, 5, 0}, {10, 1.5f, 0}},  // beyond the cap
      {capsule, {12, 0.5f, 0}, {10.5f, 0.5f, 0}},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(math::Distance(c.collider->ClosestPoint(c.query), c.expected), 0.0f, 1e-4f)
        << c.query.x << "," << c.query.y << "," << c.query.z;
}

TEST_F(ColliderTest, ChangingTheShapeTakesEffectForTheNextQuery) {
  GameObject* g = MakeSphere("ball", {0, 0, 0}, 0.5f);
  auto* sphere = g->GetComponent<SphereCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, 100.0f, hit));
  EXPECT_NEAR(hit.point.z, -0.5f, 1e-4f);
  sphere->SetRadius(2.0f);
  ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, 100.0f, hit));
  EXPECT_NEAR(hit.point.z, -2.0f, 1e-4f);
  // Also on a dynamic body, where the shape is part of the body's compound.
  g->AddComponent<Rigidbody>()->SetUseGravity(false);
  // Gravity is off, so the ball stays at the origin and the later hit is the new centre minus the
  // radius: 1 - 2 = -1.
  FixedSteps(1);
  sphere->SetCenter({0, 0, 1});
  ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, 100.0f, hit));
  EXPECT_NEAR(hit.point.z, -1.0f, 1e-4f);
}

}  // namespace
}  // namespace sc::test
