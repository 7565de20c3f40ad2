#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/physics_fixture.h"

namespace sc::test {
namespace {

class RigidbodyTest : public PhysicsTest {
 protected:
  // A 1 kg ball of radius 0.5 without gravity.
  Rigidbody* FloatingBall(const Vector3& at = Vector3(0.0f)) {
    GameObject* g = MakeSphere("ball", at, 0.5f);
    auto* rb = g->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0.0f);
    return rb;
  }
};

TEST_F(RigidbodyTest, FallsUnderGravityAndRestsOnTheFloor) {
  MakeBox("floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* ball = MakeSphere("ball", {0, 10, 0}, 0.5f);
  GameObject* badge = MakeBox("badge", {0, 10.8f, 0}, Vector3(0.2f));  // rides along as a child
  badge->transform().SetParent(&ball->transform());
  auto* rb = ball->AddComponent<Rigidbody>();
  FixedSteps(50);  // 1 s of free fall
  EXPECT_NEAR(ball->transform().position().y, 10.0f - 0.5f * 9.81f, 0.15f);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 0.05f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, 100.0f, hit));
  EXPECT_EQ(HitName(hit), "badge");
  EXPECT_NEAR(hit.point.y, ball->transform().position().y + 0.9f, 1e-3f);

  FixedSteps(150);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(glm::length(rb->velocity()), 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, ASleepingBodyWakesWhenItsSupportMovesAway) {
  GameObject* shelf = MakeBox("shelf", {0, -0.5f, 0}, {4, 1, 4});
  GameObject* ball = MakeSphere("ball", {0, 0.6f, 0}, 0.5f);
  auto* rb = ball->AddComponent<Rigidbody>();
  FixedSteps(250);
  ASSERT_TRUE(rb->IsSleeping());
  shelf->transform().SetPosition({10, -0.5f, 0});
  FixedSteps(25);
  EXPECT_FALSE(rb->IsSleeping());
  EXPECT_LT(ball->transform().position().y, -0.5f);
}

TEST_F(RigidbodyTest, ForceModes) {
  struct Case {
    ForceMode mode;
    float immediate;  // velocity change seen at once
    float afterStep;  // velocity after one fixed step
  };
  // 20 along Z on a 2 kg body, fixed step 0.02 s.
  const Case cases[] = {
      {ForceMode::Force, 0.0f, 0.2f},
      {ForceMode::Acceleration, 0.0f, 0.4f},
      {ForceMode::Impulse, 10.0f, 10.0f},
      {ForceMode::VelocityChange, 20.0f, 20.0f},
  };
  for (const Case& c : cases) {
    Rigidbody* rb = FloatingBall();
    rb->SetMass(2.0f);
    rb->AddForce({0, 0, 20}, c.mode);
    EXPECT_NEAR(rb->velocity().z, c.immediate, 1e-4f) << int(c.mode);
    FixedSteps(1);
    EXPECT_NEAR(rb->velocity().z, c.afterStep, 1e-3f) << int(c.mode);
    // A continuous force lasts one step only.
    FixedSteps(1);
    EXPECT_NEAR(rb->velocity().z, c.afterStep, 1e-3f) << int(c.mode);
    rb->gameObject().SetActive(false);
  }
}

TEST_F(RigidbodyTest, RelativeForcesUseTheBodysAxes) {
  Rigidbody* rb = FloatingBall();
  rb->transform().SetRotation(math::Euler(0, 90, 0));  // local forward is world +X
  rb->AddRelativeForce({0, 0, 10}, ForceMode::VelocityChange);
  EXPECT_NEAR(rb->velocity().x, 10.0f, 1e-4f);
  EXPECT_NEAR(rb->velocity().z, 0.0f, 1e-4f);
  FixedSteps(10);
  EXPECT_NEAR(rb->transform().position().x, 2.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ATorqueSpinsTheBody) {
  Rigidbody* rb = FloatingBall();
  // Solid ball: I = 0.4 m r² = 0.1, so 10 N·m over one 0.02 s step gives 2 rad/s.
  rb->AddTorque({0, 10, 0});
  FixedSteps(1);
  EXPECT_NEAR(rb->angularVelocity().y, 2.0f, 1e-3f);
  const float yaw0 = rb->transform().eulerAngles().y;
  FixedSteps(25);  // 0.5 s at 2 rad/s is 57.3 degrees
  EXPECT_NEAR(math::DeltaAngle(yaw0, rb->transform().eulerAngles().y), 57.3f, 0.5f);
  EXPECT_NEAR(rb->transform().position().y, 0.0f, 1e-4f);

  // Relative torque about the local Z axis of a body turned 90 degrees about Y: world X.
  Rigidbody* turned = FloatingBall({5, 0, 0});
  turned->transform().SetRotation(math::Euler(0, 90, 0));
  turned->AddRelativeTorque({0, 0, 10});
  FixedSteps(1);
  EXPECT_NEAR(turned->angularVelocity().x, 2.0f, 1e-3f);
}

TEST_F(RigidbodyTest, FrozenRotation) {
  Rigidbody* all = FloatingBall();
  all->SetFreezeRotation(true);
  Rigidbody* onlyX = FloatingBall({5, 0, 0});
  onlyX->SetConstraints(kFreezeRotationX);
  const Quaternion before = all->transform().rotation();
  all->AddTorque({10, 10, 10});
  onlyX->AddTorque({10, 10, 0});
  FixedSteps(20);
  EXPECT_NEAR(glm::length(all->angularVelocity()), 0.0f, 1e-5f);
  EXPECT_NEAR(math::Angle(before, all->transform().rotation()), 0.0f, 1e-3f);
  EXPECT_NEAR(onlyX->angularVelocity().x, 0.0f, 1e-5f);
  EXPECT_NEAR(onlyX->angularVelocity().y, 2.0f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirTransform) {
  GameObject* g = MakeSphere("ball", {0, 5, 0}, 0.5f);
  auto* rb = g->AddComponent<Rigidbody>();
  rb->SetIsKinematic(true);
  FixedSteps(10);
  EXPECT_EQ(g->transform().position(), Vector3(0, 5, 0));
  rb->MovePosition({3, 5, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, 20, 0}, {0, -1, 0}, 100.0f, hit));
  EXPECT_EQ(hit.rigidbody, rb);
  // Dynamic again: it falls.
  rb->SetIsKinematic(false);
  FixedSteps(10);
  EXPECT_LT(g->transform().position().y, 4.9f);
  EXPECT_NEAR(g->transform().position().x, 3.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ABodyAddedAndRemovedAtRuntime) {
  // A flyer whose colliders sit on its parts gets a body when it dies, and loses it again.
  GameObject* flyer = Make("flyer");
  flyer->transform().SetPosition({0, 10, 0});
  GameObject* wing = MakeBox("wing", {0, 10, 0}, {2, 0.2f, 1});
  wing->transform().SetParent(&flyer->transform());
  FixedSteps(5);
  auto* rb = flyer->AddComponent<Rigidbody>();
  EXPECT_EQ(wing->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
  FixedSteps(25);
  const float fallen = flyer->transform().position().y;
  EXPECT_LT(fallen, 9.0f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, 100.0f, hit));
  EXPECT_EQ(HitName(hit), "wing");
  EXPECT_EQ(hit.rigidbody, rb);
  EXPECT_NEAR(hit.point.y, fallen + 0.1f, 1e-3f);

  Destroy(rb);
  Step(1, 0.0f);
  FixedSteps(5);
  EXPECT_EQ(flyer->transform().position().y, fallen);
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, 100.0f, hit));
  EXPECT_EQ(hit.rigidbody, nullptr);

  // A body on the collider's own object: its part of the compound is handed back on removal.
  GameObject* crate = MakeBox("crate", {5, 10, 0});
  auto* crateBody = crate->AddComponent<Rigidbody>();
  FixedSteps(10);
  Destroy(crateBody);
  Step(1, 0.0f);
  const float y = crate->transform().position().y;
  FixedSteps(5);
  ASSERT_TRUE(Physics::Raycast({5, 20, 0}, {0, -1, 0}, 100.0f, hit));
  EXPECT_EQ(HitName(hit), "crate");
  EXPECT_NEAR(hit.point.y, y + 0.5f, 1e-3f);
}

TEST_F(RigidbodyTest, ABodyWithoutCollidersStillFalls) {
  GameObject* g = Make("flyer");
  g->transform().SetPosition({0, 10, 0});
  auto* rb = g->AddComponent<Rigidbody>();
  FixedSteps(25);
  EXPECT_NEAR(rb->velocity().y, -9.81f * 0.5f, 0.05f);
  EXPECT_LT(g->transform().position().y, 9.0f);
}

// A body without colliders touches nothing, but a body with one still rests on the floor beside it.
TEST_F(RigidbodyTest, ABodyWithoutCollidersLeavesTheOthersTheirContacts) {
  MakeBox("floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* flyer = Make("flyer");
  flyer->transform().SetPosition({5, 2, 0});
  flyer->AddComponent<Rigidbody>();
  GameObject* ball = MakeSphere("ball", {0, 2, 0}, 0.5f);
  ball->AddComponent<Rigidbody>();
  FixedSteps(100);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
  EXPECT_LT(flyer->transform().position().y, -10.0f) << "through the floor";
}

TEST_F(RigidbodyTest, ABodyWithoutCollidersSleepsAtRestAndWakesWhenPushed) {
  GameObject* g = Make("flyer");
  auto* rb = g->AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  FixedSteps(150);
  EXPECT_TRUE(rb->IsSleeping());
  rb->SetVelocity({1, 0, 0});
  FixedSteps(50);
  EXPECT_FALSE(rb->IsSleeping());
  EXPECT_NEAR(g->transform().position().x, 1.0f, 1e-3f);
}

// The step writes a dynamic body's pose to its transform; code that moves the transform later
// still teleports the body, with or without colliders.
TEST_F(RigidbodyTest, MovingAFallingBodyByCodeTeleportsIt) {
  for (bool withCollider : {true, false}) {
    SCOPED_TRACE(withCollider ? "with a collider" : "without colliders");
    GameObject* g = withCollider ? MakeSphere("ball", {0, 10, 0}, 0.5f) : Make("ball");
    if (!withCollider) g->transform().SetPosition({0, 10, 0});
    g->AddComponent<Rigidbody>();
    FixedSteps(25);
    ASSERT_LT(g->transform().position().y, 9.0f);
    g->transform().SetPosition({20, 50, 0});
    RaycastHit hit;
    EXPECT_EQ(Physics::Raycast({20, 60, 0}, {0, -1, 0}, 100.0f, hit), withCollider)
        << "a ray meets it at its new place at once";
    FixedSteps(1);
    EXPECT_NEAR(g->transform().position().x, 20.0f, 1e-4f);
    EXPECT_NEAR(g->transform().position().y, 50.0f, 0.25f);
    Destroy(g);
    Step();
  }
}

}  // namespace
}  // namespace sc::test
