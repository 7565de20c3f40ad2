/*
 * Runs animator controllers on the small skeleton and checks which state is current, which is
 * being blended to, and the spine's resulting yaw. Each test builds a controller of states,
 * parameters and transitions, adds an Animator for it to the creature, then changes parameters
 * between ticks of 0.125 s. Most clips last 1 s, so eight ticks at speed 1 make one pass. The
 * first state added is the one the animator starts in.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tests/engine/anim/anim_fixture.h"

namespace sc::test {
namespace {

constexpr float kTol = 0.01f;

// Seven states "S0".."S6" holding the spine at 10 × N degrees of yaw, entered from any state when
// "AnimCount" equals N, blending over `blendTicks` ticks.
ControllerPtr SevenStates(int blendTicks = 2) {
  auto c = std::make_shared<AnimatorController>("seven");
  c->AddInt("AnimCount");
  for (int n = 0; n <= 6; ++n) {
    std::string name = "S" + std::to_string(n);
    c->AddState(name, AnimTest::Hold(name, 10.0f * n));
    // The duration is in seconds: two ticks make a blend of 0.25 s.
    c->AddAnyStateTransition(name).Equals("AnimCount", n).Duration(blendTicks * kTick);
  }
  return c;
}

class AnimatorTest : public AnimTest {
 protected:
  Animator* Add(ControllerPtr c) { return creature->AddComponent<Animator>(std::move(c)); }
};

TEST_F(AnimatorTest, AnyStateTransitionsFollowAnIntegerThroughSevenStatesWithBlends) {
  Animator* a = Add(SevenStates());
  Tick();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("S0"));
  // S0's own any-state condition holds here, since AnimCount has not been changed. Were the
  // current state a valid target, it would keep blending into itself.
  EXPECT_FALSE(a->IsInTransition(0)) << "the default state does not re-enter itself";

  int previous = 0;
  // Climbs one state at a time, then jumps back from 6 to 3 and from 3 to 0, so the target need
  // not be a neighbour. Each pass takes three ticks, at blend weights 0, 0.5 and 1.
  for (int n : {1, 2, 3, 4, 5, 6, 3, 0}) {
    SCOPED_TRACE("AnimCount " + std::to_string(n));
    a->SetInteger("AnimCount", n);
    Tick();  // the blend starts at weight 0
    ASSERT_TRUE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("S" + std::to_string(previous)));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("S" + std::to_string(n)));
    EXPECT_NEAR(Yaw(spine), 10.0f * previous, kTol);
    Tick();  // halfway
    // The mean of the two poses: from S6 to S3 this is 5 × 9 = 45.
    EXPECT_NEAR(Yaw(spine), 5.0f * (previous + n), kTol);
    Tick();  // done
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("S" + std::to_string(n)));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.S" + std::to_string(n)));
    EXPECT_FALSE(a->GetNextAnimatorStateInfo(0).valid());
    EXPECT_NEAR(Yaw(spine), 10.0f * n, kTol);
    previous = n;
  }
}

TEST_F(AnimatorTest, AnInterruptingTransitionBlendsOnFromThePoseReached) {
  Animator* a = Add(SevenStates(4));
  a->SetInteger("AnimCount", 6);
  // The first tick starts the blend at weight 0, so three ticks reach 0.5 of a four-tick blend
  // from 0 to 60.
  Tick(3);
  ASSERT_NEAR(Yaw(spine), 30.0f, kTol);
  a->SetInteger("AnimCount", 2);
  Tick();
  // The interrupted blend's target now counts as the current state, although the spine got only
  // halfway to it.
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("S6"));
  EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("S2"));
  EXPECT_NEAR(Yaw(spine), 30.0f, kTol) << "no jump when the blend is interrupted";
  // The new blend runs from the held 30 towards 20, not from S6's 60: 25 at half weight, and 20
  // two ticks later.
  Tick(2);
  EXPECT_NEAR(Yaw(spine), 25.0f, 0.05f);
  Tick(2);
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_NEAR(Yaw(spine), 20.0f, kTol);
}

TEST_F(AnimatorTest, ExitTimeWaitsForThePointInTheLoopOrTheEndOfAClampedState) {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("go");
  c->AddState("Loop", Ramp("loop", 0, 90, true));
  c->AddState("Once", Hold("once", 45, false));
  c->AddState("After", Hold("after", 10));
  // Needs both the flag and the exit point. The transition below has no condition and waits for
  // its clip's end alone.
  c->AddTransition("Loop", "Once").If("go").ExitTime(0.5f).Duration(0);
  c->AddTransition("Once", "After").ExitTime(1.0f).Duration(0);
  Animator* a = Add(c);

  Tick(6);  // 0.75 of the first loop, past the exit point
  // Set after 0.5 has passed in this loop, so being beyond the exit point is not enough; the time
  // has to cross 0.5 again, at 1.5.
  a->SetBool("go", true);
  Tick(5);  // 1.375
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Loop")) << "waits for the next loop's 0.5";
  Tick();  // 1.5
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Once"));
  // With a duration of 0 the switch completes within the tick, and the new state starts at its
  // beginning.
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

  // Seven ticks leave the state at 0.875, and the eighth brings it to the exit time of 1.0.
  Tick(7);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Once"));
  Tick();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("After"));
  EXPECT_NEAR(Yaw(spine), 10.0f, kTol);
}

TEST_F(AnimatorTest, NormalisedTimeGrowsPastOneWhileLoopingAndClampedPosesHold) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Loop", Ramp("loop", 0, 90, true));
  c->AddState("Clamped", Ramp("clamped", 0, 90, false));
  c->AddState("Slow", Ramp("slow", 0, 90, true)).Speed(0.5f);
  Animator* a = Add(c);

  // The time counts whole loops, while the pose uses the fraction: 0.5 of 90 is 45.
  Tick(20);  // 2.5 s
  AnimatorStateInfo loop = a->GetCurrentAnimatorStateInfo(0);
  EXPECT_FLOAT_EQ(loop.normalizedTime, 2.5f);
  EXPECT_TRUE(loop.loop);
  EXPECT_FLOAT_EQ(loop.length, 1.0f);
  EXPECT_NEAR(Yaw(spine), 45.0f, kTol);

  ASSERT_TRUE(a->Play("Clamped"));
  // The state's time runs on past 1 even though the pose stays at the clip's end.
  Tick(12);  // 1.5 s
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);
  EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(0).loop);
  EXPECT_NEAR(Yaw(spine), 90.0f, kTol) << "a clamped state holds its last pose";

  // The third argument is the normalised start time. Two ticks add 0.25 × 0.5 × 2 = 0.25, which
  // gives 0.5.
  a->Play("Slow", 0, 0.25f);
  a->SetSpeed(2.0f);
  Tick(2);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f) << "state speed × animator speed";
  EXPECT_NEAR(Yaw(spine), 45.0f, kTol);
}

TEST_F(AnimatorTest, SwitchedOffAnimatorHoldsPoseAndStateTime) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Loop", Ramp("loop", 0, 90, true));
  Animator* a = Add(c);
  Tick(2);
  ASSERT_NEAR(Yaw(spine), 22.5f, kTol);

  a->SetEnabled(false);
  Tick(4);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  EXPECT_NEAR(Yaw(spine), 22.5f, kTol);
  // The object goes inactive before the animator is enabled again, so no tick runs with both
  // switched on.
  creature->SetActive(false);
  a->SetEnabled(true);
  Tick(2);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f) << "inactive object";

  creature->SetActive(true);
  // The six ticks spent switched off are not made up: 0.25 + 0.125 = 0.375, and 0.375 × 90 =
  // 33.75.
  Tick();
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.375f) << "resumes where it stood";
  EXPECT_NEAR(Yaw(spine), 33.75f, kTol);
}

// Bends the spine and neck on their own axes after animation, as the body controllers do.
class Bender : public Component {
 public:
  Bender(Transform* s, Transform* n) : spine_(s), neck_(n) {}
  // Adds to whatever rotation the bones hold, so it depends on the animator rewriting both bones
  // before each call. Otherwise five ticks would bend them by 50 degrees instead of 10.
  void LateUpdate() override {
    spine_->Rotate({0, 0, 10});
    neck_->Rotate({10, 0, 0});
  }

 private:
  Transform* spine_;
  Transform* neck_;
};

TEST_F(AnimatorTest, LateUpdateBendsAddToTheAnimatedPoseWithoutAccumulating) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Pose", Hold("pose", 30));
  // Only this unplayed state animates the neck, so the neck is rewritten from its bind pose.
  c->AddState("Other", ClipBuilder("other", 1).Euler("Root/Spine/Neck", 0, {0, 0, 40}).Build());
  Quaternion neckBind = math::Euler(0, 0, 5);
  // Set before the animator is added, so that the 5 degrees of roll count as the neck's bind pose.
  neck->SetLocalRotation(neckBind);
  Add(c);
  creature->AddComponent<Bender>(spine, neck);

  // The bend is multiplied on the right because Rotate turns a bone about its own, already
  // animated axes.
  Quaternion spineWant = math::Euler(0, 30, 0) * math::Euler(0, 0, 10);
  Quaternion neckWant = neckBind * math::Euler(10, 0, 0);
  // LateUpdate still runs at time scale 0, so the animator has to restore the pose even when no
  // time passes, or the bends would pile up.
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    Time::timeScale = scale;
    Tick(5);
    EXPECT_LT(math::Angle(spine->localRotation(), spineWant), 0.05f);
    EXPECT_LT(math::Angle(neck->localRotation(), neckWant), 0.05f);
  }
}

TEST_F(AnimatorTest, TimeScaleZeroHoldsAnimatorsAndClipPlayers) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Loop", Ramp("loop", 0, 90, true));
  Animator* a = Add(c);
  // Both players drive the same spine, so this test compares their times and not the yaw.
  Animation* player = creature->AddComponent<Animation>();
  player->AddClip(Ramp("spin", 0, 90, true));
  player->Play("spin");
  Tick(2);

  Time::timeScale = 0.0f;
  Tick(6);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  EXPECT_FLOAT_EQ(player->State("spin")->normalizedTime(), 0.25f);
  Time::timeScale = 1.0f;
  Tick();
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.375f);
  EXPECT_FLOAT_EQ(player->State("spin")->normalizedTime(), 0.375f);
}

TEST_F(AnimatorTest, ParametersTriggersAndDamping) {
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("speed", 0.5f);
  c->AddBool("grounded", true);
  c->AddTrigger("Fire");
  c->AddState("Idle", Hold("idle", 0));
  c->AddState("Shoot", Hold("shoot", 20));
  c->AddTransition("Idle", "Shoot").If("Fire").Duration(0);
  c->AddTransition("Shoot", "Idle").ExitTime(0.5f).Duration(0);
  Animator* a = Add(c);

  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.5f);
  EXPECT_TRUE(a->GetBool("grounded"));

  a->SetTrigger("Fire");
  Tick();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Shoot"));
  // Four ticks bring Shoot to its exit time of 0.5. Back in Idle, a trigger still set would fire
  // the transition again during the next two ticks.
  Tick(4);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  Tick(2);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the trigger was consumed";

  a->SetFloat("speed", 0.0f);
  // The damped form takes a damping time and a time step. Each call moves the value part of the
  // way to the target, without a world tick, and a damping time of 0 jumps straight there.
  a->SetFloat("speed", 1.0f, 0.5f, kTick);
  float first = a->GetFloat("speed");
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(first, 0.5f);
  for (int i = 0; i < 80; ++i) a->SetFloat("speed", 1.0f, 0.5f, kTick);
  EXPECT_NEAR(a->GetFloat("speed"), 1.0f, 1e-3f);
  a->SetFloat("speed", 3.0f, 0.0f, kTick);
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 3.0f);
}

TEST_F(AnimatorTest, BadNamesAreLoggedNotFatal) {
  auto c = std::make_shared<AnimatorController>("c");
  c->AddFloat("speed");
  c->AddState("Idle", ClipBuilder("idle", 1).Euler("Root/Missing", 0, {0, 0, 0}).Build());
  Animator* a = Add(c);
  LogCapture log;

  a->SetInteger("Nope", 1);
  a->SetInteger("Nope", 2);
  EXPECT_EQ(a->GetInteger("Nope"), 0);
  // "speed" is a float, so setting it as an integer warns and leaves it at 0. The three uses of
  // "Nope" add one warning between them.
  a->SetInteger("speed", 1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "once per unknown or mistyped name";
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.0f);

  EXPECT_FALSE(a->Play("Missing"));
  Tick();
  // The capture began after the animator was added, so the missing bone has to be reported by the
  // calls since then.
  EXPECT_TRUE(log.Contains("Root/Missing"));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  log.Clear();
  // An unknown target state and an undeclared parameter are each logged as the transition is
  // described, before any further tick.
  c->AddTransition("Idle", "Nowhere");
  c->AddAnyStateTransition("Idle").Equals("undeclared", 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace sc::test
