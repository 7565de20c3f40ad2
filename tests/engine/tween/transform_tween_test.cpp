/*
 * Runs tweens on objects in a headless world and checks transforms at chosen moments. A test
 * starts a tween with a `Tween` call, moves time on with `Step` or `StepSeconds`, then compares
 * position, rotation or scale with a value worked out by hand. Values on the way are compared with
 * a tolerance, while many end values must match exactly, so that finished tweens leave no residue.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "tests/engine/tween/tween_receiver.h"
#include "tests/support/headless_world.h"

namespace sc::test {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Supplies a parent at (10, 0, 0) turned 90 degrees about Y, with a child that starts at its
// origin.
class TransformTweenTest : public HeadlessWorldTest {
 protected:
  // A child under a moved, turned parent, so local and world space differ.
  TransformTweenTest() : parent(Make("Rig")), child(Make("Camera", parent)) {
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(math::Euler(0, 90, 0));
  }
  // Must stay declared before `child`, because members are initialised in this order and the child
  // is made under the parent.
  GameObject* parent;
  GameObject* child;
};

TEST_F(TransformTweenTest, MoveToWorksInLocalOrWorldSpace) {
  for (bool isLocal : {true, false}) {
    SCOPED_TRACE(isLocal ? "local" : "world");
    GameObject* obj = Make("Mover", parent);
    Tween::MoveTo(obj, {1, 2, 3}, {.time = 0.5f, .isLocal = isLocal});
    StepSeconds(0.25f);
    const Vector3 halfway = isLocal ? obj->transform().localPosition() : obj->transform().position();
    // The new object sits at the parent's origin, so its world start is (10, 0, 0). Halfway to (1,
    // 2, 3) is then (5.5, 1, 1.5) in world space and (0.5, 1, 1.5) in local space.
    const Vector3 start = isLocal ? Vector3(0) : Vector3(10, 0, 0);
    ExpectNear(halfway, (start + Vector3(1, 2, 3)) * 0.5f, 1e-3f);
    StepSeconds(0.25f);
    if (isLocal)
      EXPECT_EQ(obj->transform().localPosition(), Vector3(1, 2, 3));
    else
      ExpectNear(obj->transform().position(), {1, 2, 3});
    EXPECT_FALSE(Tween::HasRunning(obj));
  }
}

TEST_F(TransformTweenTest, LoopedMoveOnOneAxisRestartsAndLeavesTheOthers) {
  // The endless upward drift: local y to 150 over 5 s, each cycle from the start again.
  child->transform().SetLocalPosition({3, 0, 7});
  // Only y is driven, so the zeros given for x and z are not targets and the 3 and 7 stay.
  Tween::MoveTo(child, {0, 150, 0}, {.time = 5, .loop = LoopType::Loop, .isLocal = true, .axes = kAxisY});
  StepSeconds(2.5f);
  ExpectNear(child->transform().localPosition(), {3, 75, 7}, 1e-2f);
  // Moves x while the tween runs, as other code might. A tween that wrote back its whole starting
  // position would undo this.
  child->transform().SetLocalPosition({4, child->transform().localPosition().y, 7});
  // At 5.5 s in all, the second cycle is 0.5 s old: a tenth of 150 is 15.
  StepSeconds(3.0f);
  ExpectNear(child->transform().localPosition(), {4, 15, 7}, 1e-2f);
}

TEST_F(TransformTweenTest, PingPongMoveFliesThereAndBack) {
  GameObject* bird = Make("Bird");
  bird->transform().SetPosition({0, 10, 0});
  // Three seconds is the time for one way, so a full round takes six. The bird is at 15 after 1.5
  // s and again after 4.5 s, back at 0 after 6 s, and still flying.
  Tween::MoveTo(bird, {30, 10, 0}, {.time = 3, .loop = LoopType::PingPong});
  StepSeconds(1.5f);
  ExpectNear(bird->transform().position(), {15, 10, 0}, 1e-3f);
  StepSeconds(3.0f);  // 4.5 s: half way back
  ExpectNear(bird->transform().position(), {15, 10, 0}, 1e-3f);
  StepSeconds(1.5f);
  ExpectNear(bird->transform().position(), {0, 10, 0}, 1e-3f);
  EXPECT_TRUE(Tween::HasRunning(bird));
}

TEST_F(TransformTweenTest, MoveFromJumpsAtOnceAndSpeedSetsTheDuration) {
  GameObject* popup = Make("PopUp");
  // The given point is where the move starts. The object has to be there before any step runs, or
  // it would show for a frame at its resting place, and it ends where it stood before the call.
  Tween::MoveFrom(popup, {0, 1000, 0}, {.time = 0.4f, .ease = EaseType::Spring, .isLocal = true});
  EXPECT_EQ(popup->transform().localPosition(), Vector3(0, 1000, 0));
  StepSeconds(0.4f);
  EXPECT_EQ(popup->transform().localPosition(), Vector3(0, 0, 0));

  GameObject* walker = Make("Walker");
  // The duration comes from the distance: 5 units at speed 10 take 0.5 s, so half the way is done
  // after 0.25 s.
  Tween::MoveTo(walker, {5, 0, 0}, {.speed = 10});
  StepSeconds(0.25f);
  ExpectNear(walker->transform().position(), {2.5f, 0, 0}, 1e-3f);
  StepSeconds(0.25f);
  EXPECT_FALSE(Tween::HasRunning(walker));
}

TEST_F(TransformTweenTest, MoveAddGoesAlongTheObjectsOwnAxesOrTheWorlds) {
  // The parent faces +X, so the child's own -Z is world -X.
  Tween::MoveAdd(child, {0, 0, -15}, {.time = 1});
  GameObject* label = Make("Text_ShotName");
  label->transform().SetRotation(math::Euler(0, 90, 0));
  Tween::MoveAdd(label, {0, 50, 0}, {.time = 0.8f, .space = Space::World});
  StepSeconds(1.0f);
  // The parent stands at x = 10 and the child moves 15 along world -X, which gives -5.
  ExpectNear(child->transform().position(), {-5, 0, 0}, 1e-3f);
  ExpectNear(label->transform().position(), {0, 50, 0}, 1e-3f);
}

TEST_F(TransformTweenTest, ScaleToTouchesOnlyItsAxes) {
  GameObject* gun = Make("Gun");
  gun->transform().SetLocalScale({0, 0, 0.5f});
  // The target has z = 1, but z is not among the axes and must stay 0.5 on every step.
  Tween::ScaleTo(gun, Vector3(1), {.time = 0.5f, .ease = EaseType::Spring, .axes = kAxisXY});
  bool overshot = false;
  // The loop has to span the whole 0.5 s, because the exact end scale is checked right after it.
  for (int i = 0; i < 30; ++i) {
    Step();
    overshot |= gun->transform().localScale().x > 1.05f;
    EXPECT_EQ(gun->transform().localScale().z, 0.5f);
  }
  EXPECT_TRUE(overshot);
  EXPECT_EQ(gun->transform().localScale(), Vector3(1, 1, 0.5f));
}

TEST_F(TransformTweenTest, RotateToTakesTheShortWayRound) {
  GameObject* bird = Make("Bird");
  // A turn to -300 degrees ends at the same heading as 60. The short way is 60 degrees forward, so
  // half of it is 30.
  Tween::RotateTo(bird, {0, -300, 0}, {.time = 1});
  StepSeconds(0.5f);
  ExpectNear(bird->transform().eulerAngles(), {0, 30, 0}, 1e-2f);
  StepSeconds(0.5f);
  // Compared as an angle between rotations, since one rotation can be written as different Euler
  // angles.
  EXPECT_LT(math::Angle(bird->transform().rotation(), math::Euler(0, 60, 0)), 1e-2f);
}

// Runs a punch and two shakes together. On the way they must stay on their axes and within their
// amounts; at the end the transforms must equal the starting ones exactly, so that repeated
// effects cannot add up to a drift.
TEST_F(TransformTweenTest, PunchesAndShakesEndExactlyWhereTheyStarted) {
  GameObject* panel = Make("TargetPanel");
  Tween::PunchScale(panel, {0.5f, 0.5f, 0}, 0.5f);
  child->transform().SetLocalPosition({1, 2, 3});
  Tween::ShakePosition(child, {2.5f, -2.5f, 0}, {.time = 0.3f, .ease = EaseType::EaseInOutElastic, .isLocal = true});
  GameObject* head = Make("Head");
  head->transform().SetLocalRotation(math::Euler(10, 20, 0));
  const Quaternion headStart = head->transform().localRotation();
  Tween::ShakeRotation(head, {5, 5, 0}, {.time = 0.3f});

  float maxScale = 0.0f;
  bool shook = false;
  // These steps cover the 0.3 s of both shakes. The punch lasts 0.5 s and is finished by the
  // `StepSeconds(0.2f)` further down.
  for (int i = 0; i < 18; ++i) {
    Step();
    maxScale = std::max(maxScale, panel->transform().localScale().x);
    EXPECT_EQ(panel->transform().localScale().z, 1.0f);
    const Vector3 offset = child->transform().localPosition() - Vector3(1, 2, 3);
    EXPECT_LE(std::fabs(offset.x), 2.5f);
    EXPECT_LE(std::fabs(offset.y), 2.5f);
    EXPECT_EQ(offset.z, 0.0f);
    // Remembers whether any step showed a real offset; without it, a shake that did nothing would
    // pass the limits above.
    shook |= std::fabs(offset.x) > 0.1f;
  }
  EXPECT_TRUE(shook);
  EXPECT_EQ(child->transform().localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(head->transform().localRotation(), headStart);
  StepSeconds(0.2f);
  // The scale starts at 1 and the punch is 0.5, so the swing has to reach more than 0.35 of that.
  EXPECT_GT(maxScale, 1.35f);
  EXPECT_EQ(panel->transform().localScale(), Vector3(1));
  EXPECT_FALSE(Tween::HasRunning(panel));
  EXPECT_FALSE(Tween::HasRunning(child));
}

TEST_F(TransformTweenTest, ShakeAddsToMotionMadeByOthers) {
  GameObject* rig = Make("Rig2");
  Tween::ShakePosition(rig, {2.5f, 2.5f, 0}, {.time = 0.2f});
  for (int i = 0; i < 12; ++i) {
    // Twelve moves of 0.5 make 6 along z. The shake must take back only its own offset: restoring
    // the position it began with would throw the walk away.
    rig->transform().Translate({0, 0, 0.5f}, Space::World);  // the rig walks on meanwhile
    Step();
  }
  ExpectNear(rig->transform().position(), {0, 0, 6}, 1e-4f);
}

// A camera shake is a look: the draws the game makes next are the same with or without one.
TEST_F(TransformTweenTest, ShakesLeaveTheGameRandomStreamAlone) {
  // Draws once after seeding to learn the expected number, then seeds again with the same value.
  // If starting or running a shake took a draw from this stream, the last line would get a later
  // number.
  Random::Seed(7);
  const uint32_t unshaken = Random::NextU32();
  Random::Seed(7);
  GameObject* rig = Make("Rig3");
  Tween::ShakePosition(rig, {2.5f, 2.5f, 0}, {.time = 0.2f});
  Tween::ShakeRotation(rig, {5, 5, 0}, {.time = 0.2f});
  // Stops in the middle of the shake to make sure there is one. The 12 steps after it run past its
  // end.
  Step(6);
  EXPECT_NE(rig->transform().position(), Vector3(0)) << "shaking";
  Step(12);
  EXPECT_EQ(Random::NextU32(), unshaken);
}

TEST_F(TransformTweenTest, StopAllStopsOneObjectsTweensAndCountIncludesDelayedOnes) {
  GameObject* creature = Make("Creature");
  GameObject* other = Make("Other");
  TweenReceiver* rx = creature->AddComponent<TweenReceiver>();
  Tween::MoveTo(creature, {30, 0, 0}, {.time = 3, .loop = LoopType::PingPong});
  // Still waiting out its two-second delay when the count is taken, yet it is one of the three.
  Tween::RotateTo(creature, {0, 90, 0}, {.time = 1, .delay = 2});
  Tween::ValueTo(creature, 0.0f, 1.0f, {.onUpdate = "Take"});
  Tween::MoveTo(other, {30, 0, 0}, {.time = 3});
  Step(10);
  EXPECT_EQ(Tween::Count(creature), 3);
  EXPECT_TRUE(Tween::HasRunning(creature));

  Tween::StopAll(creature);
  EXPECT_EQ(Tween::Count(creature), 0);
  EXPECT_FALSE(Tween::HasRunning(creature));
  EXPECT_EQ(Tween::Count(other), 1);
  // The position is taken after the stop and must not change again: a stopped tween neither jumps
  // to its end nor returns to its start.
  const Vector3 held = creature->transform().position();
  const size_t calls = rx->values.size();
  // Longer than the two-second delay, so the waiting rotation would have begun by now had it not
  // been stopped too. It also gives the other object time to arrive.
  StepSeconds(3.0f);
  EXPECT_EQ(creature->transform().position(), held);
  EXPECT_EQ(creature->transform().rotation(), math::kIdentity);
  EXPECT_EQ(rx->values.size(), calls);
  ExpectNear(other->transform().position(), {30, 0, 0});
}

TEST_F(TransformTweenTest, TwoTweensOfOneKindBothRunAndTheNewestWins) {
  GameObject* item = Make("Item");
  Tween::ScaleTo(item, Vector3(2), {.time = 1});
  // Both tweens write the scale and this later one has the last word. It goes from 1 to 0 in 2 s,
  // giving 0.75 at 0.5 s and 0.25 at 1.5 s, where the first alone would show 1.5 at 0.5 s. The
  // first ends after 1 s, which leaves a count of 1.
  Tween::ScaleTo(item, Vector3(0), {.time = 2});
  EXPECT_EQ(Tween::Count(item), 2);
  StepSeconds(0.5f);
  EXPECT_NEAR(item->transform().localScale().x, 0.75f, 0.02f);
  StepSeconds(1.0f);
  EXPECT_EQ(Tween::Count(item), 1);
  EXPECT_NEAR(item->transform().localScale().x, 0.25f, 0.02f);
  StepSeconds(0.5f);
  EXPECT_EQ(item->transform().localScale(), Vector3(0));
}

TEST_F(TransformTweenTest, InactiveObjectKeepsItsClock) {
  GameObject* page = Make("Page");
  // Switched off before the tween starts, so both the start and the first half happen on an
  // inactive object.
  page->SetActive(false);
  Tween::ScaleTo(page, Vector3(0), {.time = 0.5f});
  StepSeconds(0.25f);
  EXPECT_NEAR(page->transform().localScale().x, 0.5f, 1e-3f);
  page->SetActive(true);
  // Only the remaining 0.25 s is needed after activation, because the time spent inactive counted.
  StepSeconds(0.25f);
  EXPECT_EQ(page->transform().localScale(), Vector3(0));
}

}  // namespace
}  // namespace sc::test
