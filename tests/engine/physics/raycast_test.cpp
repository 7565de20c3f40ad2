/*
 * Exercises Physics::Raycast, RaycastAll and OverlapSphere over boxes, spheres, capsules, a mesh,
 * a terrain and a dynamic body. Many tests line colliders up on the Z axis, cast from kOrigin
 * towards +Z and compare the name, point or distance of the hit with values worked out by hand.
 * Others move, rescale, disable, relayer or destroy objects between queries. Those queries often
 * follow a change with no step in between, so they must pick up the current state themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/terrain_collider.h"
#include "tests/engine/physics/physics_fixture.h"

namespace sc::test {
namespace {

// Starting at z = -10 makes the distance to a hit on the axis its world z plus 10.
const Vector3 kOrigin(0.0f, 0.0f, -10.0f);
const Vector3 kAlongZ(0.0f, 0.0f, 1.0f);

class RaycastTest : public PhysicsTest {};

TEST_F(RaycastTest, ReportsTheClosestOfSeveralHits) {
  // The boxes and the sphere are created out of order along the ray, so sorted results cannot come
  // from creation order.
  MakeBox("far", {0, 0, 10});
  MakeBox("near", {0, 0, 2});
  MakeSphere("middle", {0, 0, 6}, 0.5f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kOrigin, kAlongZ, 100.0f, hit));
  EXPECT_EQ(HitName(hit), "near");
  // The near box is 1 m wide around z = 2, so its front face is at 1.5 and the distance is 11.5.
  EXPECT_NEAR(hit.distance, 11.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 1.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_EQ(hit.transform, &hit.collider->transform());

  const auto all = Physics::RaycastAll(kOrigin, kAlongZ, 100.0f);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(HitName(all[0]), "near");
  EXPECT_EQ(HitName(all[1]), "middle");
  EXPECT_NEAR(all[1].distance, 15.5f, 1e-3f);
  EXPECT_EQ(HitName(all[2]), "far");
}

TEST_F(RaycastTest, LayerMasks) {
  MakeBox("on2", {0, 0, 0}, Vector3(1.0f), layers::kIgnoreRaycast);
  MakeBox("on9", {0, 0, 3}, Vector3(1.0f), 9);
  MakeBox("on0", {0, 0, 6}, Vector3(1.0f), 0);
  struct Case {
    int mask;
    const char* expected;
  };
  // The boxes stand at z = 0, 3 and 6, so the expected name is the first one whose layer is in the
  // mask. The last mask matches none of them and expects "-".
  const Case cases[] = {
      {kDefaultRaycastLayers, "on9"},  {kAllLayers, "on2"},
      {LayerMask::Of(0), "on0"},       {LayerMask::Of({0, 9}), "on9"},
      {~LayerMask::Of({2, 9}), "on0"}, {LayerMask::Of(8), "-"},
  };
  for (const Case& c : cases) {
    // A fresh hit for each case keeps a collider from an earlier case out of a miss.
    RaycastHit hit;
    Physics::Raycast(kOrigin, kAlongZ, 100.0f, hit, c.mask);
    EXPECT_EQ(HitName(hit), c.expected) << "mask " << std::hex << c.mask;
  }
  // The layer is read from the object when the ray is cast.
  GameObject::Find("on9")->SetLayer(layers::kIgnoreRaycast);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kOrigin, kAlongZ, 100.0f, hit));
  // The box at z = 3 now shares the ignored layer with the one at z = 0, leaving the last box as
  // the first hit.
  EXPECT_EQ(HitName(hit), "on0");
}

TEST_F(RaycastTest, SwitchedOffCollidersAndInactiveObjectsAreNotHit) {
  GameObject* a = MakeBox("a", {0, 0, 0});
  GameObject* b = MakeBox("b", {0, 0, 3});
  MakeBox("c", {0, 0, 6});
  // One box is switched off through its component and the other through its object; both ways must
  // take it out of queries.
  a->GetComponent<BoxCollider>()->SetEnabled(false);
  b->SetActive(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kOrigin, kAlongZ, 100.0f, hit));
  EXPECT_EQ(HitName(hit), "c");

  b->SetActive(true);
  ASSERT_TRUE(Physics::Raycast(kOrigin, kAlongZ, 100.0f, hit));
  // The collider of a is still off here, so activating b alone makes b the closest.
  EXPECT_EQ(HitName(hit), "b");
  a->GetComponent<BoxCollider>()->SetEnabled(true);
  ASSERT_TRUE(Physics::Raycast(kOrigin, kAlongZ, 100.0f, hit));
  EXPECT_EQ(HitName(hit), "a");
}

TEST_F(RaycastTest, MaximumDistanceIncludingInfinity) {
  MakeBox("wall", {0, 0, 990});
  RaycastHit hit;
  // The front face is at z = 989.5, which is 999.5 from the origin: 999 falls short and 999.6 just
  // reaches it.
  EXPECT_FALSE(Physics::Raycast(kOrigin, kAlongZ, 999.0f, hit));
  EXPECT_TRUE(Physics::Raycast(kOrigin, kAlongZ, 999.6f, hit));
  ASSERT_TRUE(Physics::Raycast(kOrigin, kAlongZ, math::kInfinity, hit));
  EXPECT_NEAR(hit.distance, 999.5f, 1e-2f);
  EXPECT_FALSE(Physics::Raycast(kOrigin, -kAlongZ, math::kInfinity, hit));
  // A ray that starts far outside everything still measures from its own origin.
  ASSERT_TRUE(Physics::Raycast({0, 0, -50000}, kAlongZ * 3.0f, math::kInfinity, hit));
  // The direction has length 3, yet the distance is in world units: 50000 + 989.5 = 50989.5.
  EXPECT_NEAR(hit.distance, 50989.5f, 0.5f);
}

TEST_F(RaycastTest, SeesTransformsMovedByCodeInTheSameFrame) {
  GameObject* mover = MakeBox("mover", {0, 0, 0});
  FixedSteps(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kOrigin, kAlongZ, 100.0f, hit));
  mover->transform().SetPosition({5, 0, 0});
  // No step runs after the move, so the query itself has to notice that the box has left.
  EXPECT_FALSE(Physics::Raycast(kOrigin, kAlongZ, 100.0f, hit));
  ASSERT_TRUE(Physics::Raycast({5, 0, -10}, kAlongZ, 100.0f, hit));
  EXPECT_EQ(HitName(hit), "mover");
  // Rotation and scale, through a parent.
  GameObject* parent = Make("parent");
  mover->transform().SetParent(&parent->transform(), false);
  // Clears the offset of 5 on X, so that the parent's pose alone decides where the box is.
  mover->transform().SetLocalPosition({0, 0, 0});
  parent->transform().SetPosition({0, 0, 4});
  parent->transform().SetLocalScale(Vector3(4.0f));
  ASSERT_TRUE(Physics::Raycast(kOrigin, kAlongZ, 100.0f, hit));
  // Scaled by 4, the 1 m box reaches 2 m to each side of z = 4, so its front face is at z = 2.
  EXPECT_NEAR(hit.point.z, 2.0f, 1e-3f);
  parent->transform().SetRotation(math::Euler(0, 45, 0));
  // The box's local +X face now faces (1, 0, -1); a ray 1 m to the right meets it.
  ASSERT_TRUE(Physics::Raycast({1, 0, -10}, kAlongZ, 100.0f, hit));
  // After the 45 degree turn the nearest edge is at x = 0, z = 4 - 2√2, and the face recedes by 1
  // m in z for each metre in x. At x = 1 that gives 5 - 2√2, about 2.17.
  EXPECT_NEAR(hit.point.z, 5.0f - 2.0f * std::sqrt(2.0f), 1e-3f);
  EXPECT_NEAR(hit.normal.x, std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(hit.normal.z, -std::sqrt(0.5f), 1e-3f);
}

// Colliders are brought up to date from their transforms' change notices, which stay silent
// until the world values are read again: every move must still count, whoever read what between.
TEST_F(RaycastTest, FollowsEveryMoveOfItsObjectOrAnAncestor) {
  GameObject* root = Make("root");
  GameObject* mid = Make("mid", root);
  GameObject* box = MakeBox("box", {0, 0, 0});
  box->transform().SetParent(&mid->transform(), false);
  FixedSteps(1);
  // True only if the ray at this x hits something and that something is the box.
  const auto boxAt = [&](float x) {
    RaycastHit hit;
    return Physics::Raycast({x, 0, -10}, kAlongZ, 100.0f, hit) && HitName(hit) == "box";
  };
  enum class Between { Nothing, ReadTheBox, ReadTheParent, FixedStep, SwitchOffAndOn };
  struct Case {
    GameObject* moved;
    float first, second;  // local x, set twice with `between` in the middle
    Between between;
    float expect;  // the box's world x afterwards
  };
  // The cases build on each other, since local positions carry over. World x is the sum of root,
  // mid and box: after the fourth case these are 0, -4 and 0, the fifth sets box to 1 for -3, and
  // the sixth sets mid to 3 for 4.
  const Case cases[] = {
      {mid, 3, 5, Between::Nothing, 5},        {root, 1, 2, Between::Nothing, 7},
      {root, 4, 0, Between::ReadTheBox, 5},    {mid, 8, -4, Between::ReadTheParent, -4},
      {box, 2, 1, Between::FixedStep, -3},     {mid, 6, 3, Between::FixedStep, 4},
      {root, -9, -6, Between::SwitchOffAndOn, -2},
  };
  // Where the box stood after the previous case. Successive places are at least 1 m apart and the
  // box reaches only 0.5 m to each side, so a ray at the old place must miss.
  float was = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moved->name() + " to " + std::to_string(c.second));
    c.moved->transform().SetLocalPosition({c.first, 0, 0});
    switch (c.between) {
      case Between::Nothing:
        break;
      case Between::ReadTheBox:
        (void)box->transform().position();
        break;
      case Between::ReadTheParent:
        (void)mid->transform().position();
        break;
      case Between::FixedStep:
        FixedSteps(1);
        break;
      case Between::SwitchOffAndOn:
        // Switching the collider off and on after the first move must not make it miss the second
        // one.
        box->GetComponent<BoxCollider>()->SetEnabled(false);
        box->GetComponent<BoxCollider>()->SetEnabled(true);
        break;
    }
    c.moved->transform().SetLocalPosition({c.second, 0, 0});
    EXPECT_TRUE(boxAt(c.expect));
    EXPECT_FALSE(boxAt(was)) << "still at its old place";
    was = c.expect;
  }
}

// Moves shorter than the slack the broadphase keeps around a moved collider, and longer ones.
TEST_F(RaycastTest, ShortAndLongMovesAlike) {
  GameObject* box = MakeBox("box", {0, 0, 0});
  FixedSteps(1);
  const auto boxAt = [&](float x) {
    RaycastHit hit;
    return Physics::Raycast({x, 0, -10}, kAlongZ, 100.0f, hit) && HitName(hit) == "box";
  };
  // Each move starts from the previous place, so the lengths are 0.2, 0.15, 0.25, 1.3, 0.1 and
  // 1.55 m.
  for (float x : {0.2f, 0.35f, 0.1f, 1.4f, 1.3f, -0.25f}) {
    SCOPED_TRACE(x);
    box->transform().SetPosition({x, 0, 0});
    // The box ends 0.5 m from its centre, so rays at 0.45 and 0.55 bracket each side. At x = 0.2
    // they hit at -0.25 and 0.65 and miss at -0.35 and 0.75.
    EXPECT_TRUE(boxAt(x - 0.45f));
    EXPECT_TRUE(boxAt(x + 0.45f));
    EXPECT_FALSE(boxAt(x - 0.55f));
    EXPECT_FALSE(boxAt(x + 0.55f));
  }
}

// A query brings the colliders on its own layers up to date; moved ones on other layers wait for a
// query that asks for them (the steps look for no contacts here: the only body has no collider).
TEST_F(RaycastTest, AQuerySeesTheMovesOnItsLayersWhateverRanBefore) {
  GameObject* box = MakeBox("box", {0, 0, 0}, Vector3(1.0f), 10);
  Make("flyer")->AddComponent<Rigidbody>()->SetUseGravity(false);
  FixedSteps(1);
  const auto boxAt = [&](float x, int layer) {
    RaycastHit hit;
    return Physics::Raycast({x, 0, -10}, kAlongZ, 100.0f, hit, LayerMask::Of(layer)) &&
           HitName(hit) == "box";
  };
  box->transform().SetPosition({3, 0, 0});
  // The box is on layer 10, so this query must miss it, and it must not use up the pending move
  // that the layer 10 query needs.
  EXPECT_FALSE(boxAt(3, 8));
  FixedSteps(2);
  EXPECT_TRUE(boxAt(3, 10));
  EXPECT_FALSE(boxAt(0, 10));
  // Moved while on another layer, then put on the queried one.
  box->transform().SetPosition({6, 0, 0});
  EXPECT_FALSE(boxAt(6, 8));
  // The layer changes after the move to x = 6 and after a query on layer 8. The next query on that
  // layer must still find the box at 6 and no longer at 3.
  box->SetLayer(8);
  EXPECT_TRUE(boxAt(6, 8));
  EXPECT_FALSE(boxAt(3, 8));
}

// A ray from outside every collider's reach: its hit does not depend on where far colliders stand.
TEST_F(RaycastTest, AHitDoesNotDependOnFarColliders) {
  MakeBox("floor", {0, -0.5f, 0}, {20, 1, 20});
  const Vector3 from[] = {{0.3f, 40.0f, 0.7f}, {-3.1f, 17.3f, 2.9f}, {7.7f, 93.1f, -5.3f}};
  const Vector3 down[] = {{0.01f, -1.0f, 0.02f}, {0.3f, -0.9f, -0.1f}, {-0.05f, -1.0f, 0.07f}};
  RaycastHit before[3];
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Physics::Raycast(from[i], down[i], math::kInfinity, before[i]));
  // Stretches the space taken up by colliders far beyond the floor while staying clear of all
  // three rays.
  MakeBox("tower", {500, 60, 500}, {1, 120, 1});
  for (int i = 0; i < 3; ++i) {
    RaycastHit after;
    ASSERT_TRUE(Physics::Raycast(from[i], down[i], math::kInfinity, after));
    EXPECT_EQ(HitName(after), "floor");
    // Compared exactly, without a tolerance: even a rounding difference caused by the tower counts
    // as a failure.
    EXPECT_EQ(after.point, before[i].point) << i;
    EXPECT_EQ(after.distance, before[i].distance) << i;
  }
}

TEST_F(RaycastTest, TriggersOnlyWhenAsked) {
  // The zone's surface is at z = -2, in front of the solid box, so only the handling of triggers
  // decides which is hit.
  MakeSphere("zone", {0, 0, 0}, 2.0f, true);
  MakeBox("solid", {0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kOrigin, kAlongZ, 100.0f, hit));
  EXPECT_EQ(HitName(hit), "solid");
  ASSERT_TRUE(Physics::Raycast(kOrigin, kAlongZ, 100.0f, hit, kDefaultRaycastLayers,
                               QueryTriggers::Collide));
  EXPECT_EQ(HitName(hit), "zone");
}

TEST_F(RaycastTest, ARayStartingInsideAColliderDoesNotHitIt) {
  // This box spans z = -11 to -9 and the capsule is centred on the ray's start, so both enclose
  // it. The ray must not report them on its way out either.
  MakeBox("around", {0, 0, -10}, Vector3(2.0f));
  GameObject* capsule = Make("capsule");
  capsule->transform().SetPosition({0, 0, -10});
  capsule->AddComponent<CapsuleCollider>(0.5f, 2.0f);
  MakeBox("ahead", {0, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kOrigin, kAlongZ, 100.0f, hit));
  EXPECT_EQ(HitName(hit), "ahead");
}

TEST_F(RaycastTest, CapsulesAlongEachAxis) {
  for (int axis = 0; axis < 3; ++axis) {
    GameObject* g = Make("capsule" + std::to_string(axis));
    g->transform().SetPosition({0, 0, 0});
    auto* c = g->AddComponent<CapsuleCollider>(0.5f, 4.0f, axis);
    RaycastHit hit;
    // Along its own axis the ray meets a cap 2 m out; across it the side 0.5 m out.
    ASSERT_TRUE(Physics::Raycast(kOrigin, kAlongZ, 100.0f, hit));
    // Axis 2 is Z, the ray's direction: half of the height 4 puts the cap at -2. For X and Y the
    // ray meets the side at the radius, 0.5.
    EXPECT_NEAR(hit.point.z, axis == 2 ? -2.0f : -0.5f, 2e-3f) << "axis " << axis;
    // All three capsules share one place and stay in the world, so an earlier one left on could be
    // hit instead of the one under test.
    c->SetEnabled(false);
  }
}

TEST_F(RaycastTest, HitsAPartOfADynamicBody) {
  GameObject* body = MakeBox("body", {0, 0, 0});
  body->AddComponent<SphereCollider>(0.5f, Vector3(0, 0, -2));
  auto* rb = body->AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kOrigin, kAlongZ, 100.0f, hit));
  // Both shapes belong to one body, but the hit must name the collider that was met. The sphere's
  // front is at -2 - 0.5 = -2.5; from the other side the box comes first.
  EXPECT_EQ(hit.collider, body->GetComponent<SphereCollider>());
  EXPECT_EQ(hit.rigidbody, rb);
  EXPECT_NEAR(hit.point.z, -2.5f, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({0, 0, 10}, -kAlongZ, 100.0f, hit));
  EXPECT_EQ(hit.collider, body->GetComponent<BoxCollider>());
}

TEST_F(RaycastTest, TerrainHeightFieldMatchesItsSampledHeight) {
  // A 9 × 9 field of 2 m cells with bumps, shifted and scaled.
  std::vector<float> heights(81);
  // Samples are stored in rows along X, one row for each z. The two waves differ, so swapping the
  // axes would change the heights.
  for (int z = 0; z < 9; ++z)
    for (int x = 0; x < 9; ++x) heights[z * 9 + x] = std::sin(x * 0.9f) + 0.5f * std::cos(z * 1.3f);
  GameObject* g = Make("terrain");
  // The object's position is the corner of the field: nine samples make eight cells of 2 m, so it
  // covers -8 to 8 on X and Z.
  g->transform().SetPosition({-8, -3, -8});
  g->transform().SetLocalScale({1, 2, 1});
  auto* terrain = g->AddComponent<TerrainCollider>(9, 9, heights, 2.0f);
  for (const Vector3 p : {Vector3(0.3f, 0, 0.7f), Vector3(-5.5f, 0, 6.1f), Vector3(7.9f, 0, -7.9f),
                          Vector3(1.0f, 0, 1.0f)}) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({p.x, 20, p.z}, {0, -1, 0}, 100.0f, hit)) << p.x << "," << p.z;
    EXPECT_EQ(hit.collider, terrain);
    // SampleHeight has to give a world height, with the offset of -3 and the vertical scale of 2
    // applied, to agree with the ray.
    EXPECT_NEAR(hit.point.y, terrain->SampleHeight(p), 1e-3f) << p.x << "," << p.z;
    EXPECT_GT(hit.normal.y, 0.0f);
  }
  RaycastHit hit;
  // At x = 9 the ray passes 1 m outside the field's edge.
  EXPECT_FALSE(Physics::Raycast({9, 20, 0}, {0, -1, 0}, 100.0f, hit));
  // Contacts use Bullet's own field: a ball sunk half its radius into the surface touches it,
  // one held two radii above does not.
  for (const Vector3 p : {Vector3(0.3f, 0, 0.7f), Vector3(-5.5f, 0, 6.1f)}) {
    const float ground = terrain->SampleHeight(p);
    EXPECT_EQ(Physics::OverlapSphere({p.x, ground + 0.25f, p.z}, 0.5f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({p.x, ground + 1.0f, p.z}, 0.5f).size(), 0u);
  }
}

TEST_F(RaycastTest, TriangleMesh) {
  GameObject* g = Make("ramp");
  g->transform().SetPosition({0, 0, 0});
  g->transform().SetLocalScale(Vector3(2.0f));
  // One quad: a ramp rising from z = -1 (y = 0) to z = 1 (y = 1), in local units.
  g->AddComponent<MeshCollider>(
      std::vector<Vector3>{{-1, 0, -1}, {1, 0, -1}, {1, 1, 1}, {-1, 1, 1}},
      std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 100.0f, hit));
  // Halfway along the ramp the local height is 0.5, which the scale of 2 turns into 1.
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
  // The ramp rises 1 over a run of 2, so its normal is along (0, 2, -1), whose length is √5.
  EXPECT_NEAR(hit.normal.y, 2.0f / std::sqrt(5.0f), 1e-3f);
  // The scaled ramp ends at x = 2, so this ray passes beside it.
  EXPECT_FALSE(Physics::Raycast({2.5f, 10, 0}, {0, -1, 0}, 100.0f, hit));
}

TEST_F(RaycastTest, DestroyedCollidersLeaveAtTheEndOfTheFrame) {
  GameObject* a = MakeBox("a", {0, 0, 0});
  MakeBox("b", {0, 0, 3});
  // The object stays hittable for the rest of this frame; the Step() below ends the frame and
  // takes its collider out.
  Destroy(a);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kOrigin, kAlongZ, 100.0f, hit));
  EXPECT_EQ(HitName(hit), "a");
  Step();
  ASSERT_TRUE(Physics::Raycast(kOrigin, kAlongZ, 100.0f, hit));
  EXPECT_EQ(HitName(hit), "b");
}

TEST_F(RaycastTest, OverlapSphereFindsTouchingColliders) {
  MakeBox("near", {1.2f, 0, 0});
  MakeBox("far", {3, 0, 0});
  MakeSphere("zone", {-1, 0, 0}, 0.5f, true);
  auto found = Physics::OverlapSphere({0, 0, 0}, 1.0f);
  // The near box starts at x = 0.7, inside the sphere of radius 1, and the far one at 2.5. The
  // zone overlaps too, but as a trigger it counts only in the second query.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->gameObject().name(), "near");
  found = Physics::OverlapSphere({0, 0, 0}, 1.0f, kAllLayers, QueryTriggers::Collide);
  EXPECT_EQ(found.size(), 2u);
}

}  // namespace
}  // namespace sc::test
