/*
 * Drives value tweens frame by frame in a headless world and checks what they report. A test
 * starts a tween on an object, advances the world with Step, then reads what the tween delivered
 * to a TweenReceiver found by method name. Sixty steps make one second, so expected values follow
 * from the step count. Besides timing and looping, the tests cover who receives the callbacks and
 * how a tween ends: by finishing, by being stopped, or by losing its owner or update target.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"
#include "tests/engine/tween/tween_receiver.h"
#include "tests/support/headless_world.h"

namespace sc::test {
namespace {

class ValueTweenTest : public HeadlessWorldTest {
 protected:
  ValueTweenTest() : obj(Make("Panel")), rx(obj->AddComponent<TweenReceiver>()) {}
  TweenReceiver* MakeReceiver(const std::string& name) { return Make(name)->AddComponent<TweenReceiver>(); }

  // Must stay declared before rx: members initialise in declaration order, and rx is created by
  // adding a component to obj.
  GameObject* obj;
  TweenReceiver* rx;
};

TEST_F(ValueTweenTest, LinearTweenReportsEveryValueAndCompletesOnce) {
  Tween::ValueTo(obj, 0.0f, 10.0f, {.time = 1.0f, .onUpdate = "Take", .onComplete = "Done"});
  Step(30);
  // There is one update per step. Thirty steps are 0.5 s of a 1 s tween, so the value is 10 * 0.5
  // = 5.
  EXPECT_EQ(rx->values.size(), 30u);
  EXPECT_NEAR(rx->last(), 5.0f, 1e-3f);
  EXPECT_EQ(rx->completions, 0);
  EXPECT_TRUE(Tween::HasRunning(obj));

  Step(30);
  // Compared exactly: the last update must deliver the end value itself, not a rounded sum of
  // steps.
  EXPECT_EQ(rx->last(), 10.0f);
  EXPECT_EQ(rx->completions, 1);
  const size_t calls = rx->values.size();
  Step(10);
  EXPECT_EQ(rx->values.size(), calls);
  EXPECT_EQ(rx->completions, 1);
  EXPECT_FALSE(Tween::HasRunning(obj));
}

TEST_F(ValueTweenTest, DelayHoldsTheTweenBack) {
  Tween::ValueTo(obj, 0.0f, 1.0f, {.time = 0.5f, .delay = 0.5f, .onUpdate = "Take"});
  StepSeconds(0.4f);
  EXPECT_TRUE(rx->values.empty());
  // 24 steps have passed and 21 more make 45, or 0.75 s. Taking off the 0.5 s delay leaves 0.25 s
  // of a 0.5 s tween, hence 0.5.
  Step(21);  // 0.75 s
  EXPECT_NEAR(rx->last(), 0.5f, 1e-3f);
  Step(15);
  EXPECT_EQ(rx->last(), 1.0f);
  EXPECT_FALSE(Tween::HasRunning(obj));
}

TEST_F(ValueTweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
  TweenReceiver* pulse = MakeReceiver("Pulse");
  Time::timeScale = 0.0f;
  Tween::ValueTo(obj, 0.0f, 1.0f, {.time = 1.0f, .onUpdate = "Take"});
  Tween::ValueTo(&pulse->gameObject(), 0.0f, 1.0f,
                 {.time = 1.0f, .ignoreTimeScale = true, .onUpdate = "Take", .onComplete = "Done"});
  Step(60);
  // last() gives -1 when nothing was received, so 0 shows that the frozen tween still reports its
  // start value.
  EXPECT_EQ(rx->last(), 0.0f);
  EXPECT_TRUE(Tween::HasRunning(obj));
  EXPECT_EQ(pulse->last(), 1.0f);
  EXPECT_EQ(pulse->completions, 1);

  // The 60 frozen steps must not count. Thirty steps from here bring the tween to 0.5, not to its
  // end.
  Time::timeScale = 1.0f;
  Step(30);
  EXPECT_NEAR(rx->last(), 0.5f, 1e-3f);
}

TEST_F(ValueTweenTest, LoopRestartsAndPingPongReversesOnTime) {
  struct Case {
    LoopType loop;
    float seconds;
    float expected;
    int completions;  // one per ended cycle (leg)
  };
  // Whole seconds are ended cycles and the fraction is the place in the current one. PingPong at
  // 1.25 s is a quarter of the way back, 1 - 0.25 = 0.75; at 2.25 s it runs forward again and
  // gives 0.25.
  const Case cases[] = {
      {LoopType::Loop, 1.25f, 0.25f, 1},     {LoopType::Loop, 2.5f, 0.5f, 2},
      {LoopType::PingPong, 1.25f, 0.75f, 1}, {LoopType::PingPong, 2.25f, 0.25f, 2},
      {LoopType::PingPong, 3.5f, 0.5f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loop " << static_cast<int>(c.loop) << " at " << c.seconds);
    TweenReceiver* r = MakeReceiver("Looper");
    Tween::ValueTo(&r->gameObject(), 0.0f, 1.0f,
                   {.time = 1.0f, .loop = c.loop, .onUpdate = "Take", .onComplete = "Done"});
    StepSeconds(c.seconds);
    EXPECT_NEAR(r->last(), c.expected, 1e-3f);
    EXPECT_EQ(r->completions, c.completions);
    EXPECT_TRUE(Tween::HasRunning(&r->gameObject()));
    // A looping tween does not end by itself, so it is stopped here before the next case steps the
    // same world.
    Tween::StopAll(&r->gameObject());
  }
}

TEST_F(ValueTweenTest, CallbacksMayLiveElsewhereAndCompletionTakesAnArgument) {
  // The count-up runs on a text's object and reports to the screen's component.
  GameObject* text = Make("Text_LevelRewards");
  TweenReceiver* other = MakeReceiver("Other");
  // The tween runs on floats while TakeInt takes an int, so this also covers the conversion on the
  // way to the callback.
  Tween::ValueTo(text, 0.0f, 250.0f,
                 {.time = 1.0f, .onUpdate = "TakeInt", .onUpdateTarget = rx, .onComplete = "DoneWith",
                  .onCompleteTarget = other, .onCompleteParams = 7});
  StepSeconds(1.0f);
  ASSERT_FALSE(rx->ints.empty());
  EXPECT_EQ(rx->ints.back(), 250);
  EXPECT_TRUE(std::is_sorted(rx->ints.begin(), rx->ints.end()));
  // rx has a DoneWith too, so an empty list shows that the completion did not go to the update
  // target.
  EXPECT_TRUE(rx->completionArgs.empty());
  EXPECT_EQ(other->completionArgs, std::vector<int>{7});
}

TEST_F(ValueTweenTest, VectorAndColourTweensDeliverTheirTypeAndEndExactly) {
  Tween::ValueTo(obj, Vector2(-1500, 50), Vector2(200, 50), {.time = 0.5f, .onUpdate = "TakeVector2"});
  Tween::ValueTo(obj, Color(0.9f, 0.9f, 0.9f, 0.9f), Color(0.2f, 0.6f, 0.9f, 0.2f), {.time = 0.5f, .onUpdate = "TakeColor"});
  Step(15);
  // Halfway, x is -1500 + 0.5 * 1700 = -650, and the alpha below is midway between 0.9 and 0.2.
  EXPECT_NEAR(rx->vectors.back().x, -650.0f, 0.1f);
  EXPECT_NEAR(rx->colors.back().a, 0.55f, 1e-3f);
  Step(15);
  EXPECT_EQ(rx->vectors.back(), Vector2(200, 50));
  EXPECT_EQ(rx->colors.back(), Color(0.2f, 0.6f, 0.9f, 0.2f));
}

TEST_F(ValueTweenTest, CompletionMayStartTheNextTween) {
  Tween::ValueTo(obj, 0.0f, 1.0f, {.time = 0.5f, .onUpdate = "Take", .onComplete = "StartReturn"});
  Step(30);
  // The return tween begins inside this completion, but its first lower value must not arrive in
  // the same step.
  EXPECT_EQ(rx->last(), 1.0f);
  EXPECT_EQ(rx->completions, 1);
  EXPECT_TRUE(Tween::HasRunning(obj));
  Step(15);
  EXPECT_NEAR(rx->last(), 0.5f, 1e-3f);
  Step(15);
  EXPECT_EQ(rx->last(), 0.0f);
  EXPECT_FALSE(Tween::HasRunning(obj));
}

TEST_F(ValueTweenTest, DestroyedOwnerOrUpdateTargetEndsSilently) {
  LogCapture log;
  TweenReceiver* watcher = MakeReceiver("Watcher");
  TweenReceiver* target = MakeReceiver("Target");
  GameObject* holder = Make("Holder");
  // The two tweens lose different things: this one its owner, the next one its update target while
  // holder lives on. Both complete on watcher, which survives and would count a completion sent by
  // mistake.
  Tween::ValueTo(obj, 0.0f, 1.0f, {.onUpdate = "Take", .onComplete = "Done", .onCompleteTarget = watcher});
  Tween::ValueTo(holder, 0.0f, 1.0f,
                 {.onUpdate = "Take", .onUpdateTarget = target, .onComplete = "Done", .onCompleteTarget = watcher});
  Step(10);
  world.Destroy(obj);
  world.Destroy(&target->gameObject());
  Step(70);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(watcher->completions, 0);
  EXPECT_FALSE(Tween::HasRunning(holder));
  EXPECT_EQ(world.Service<TweenSystem>().size(), 0);
}

TEST_F(ValueTweenTest, UnknownMethodIsALoggedErrorNotACrash) {
  LogCapture log;
  Tween::ValueTo(obj, 0.0f, 1.0f, {.time = 0.2f, .onUpdate = "NoSuchMethod", .onComplete = "Done"});
  // The error is logged by the ValueTo call itself, before a step is taken. The tween still runs
  // and completes.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("NoSuchMethod"));
  StepSeconds(0.25f);
  EXPECT_EQ(rx->completions, 1);
  // Without an owner no tween starts: the call returns 0 and logs the second error.
  EXPECT_EQ(Tween::ValueTo(nullptr, 0.0f, 1.0f), 0u);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(ValueTweenTest, StopsByIdAndByName) {
  const TweenId fade = Tween::ValueTo(obj, 0.0f, 1.0f, {.onUpdate = "Take", .name = "fade"});
  const TweenId fill = Tween::ValueTo(obj, 0.0f, 1.0f, {.onUpdate = "Take"});
  Step(5);
  EXPECT_EQ(Tween::Count(obj), 2);
  // Stopping by name must leave the unnamed tween on the same object running.
  Tween::Stop(obj, "fade");
  EXPECT_FALSE(Tween::IsRunning(fade));
  EXPECT_TRUE(Tween::IsRunning(fill));
  Tween::Stop(fill);
  EXPECT_EQ(Tween::Count(obj), 0);
  const size_t calls = rx->values.size();
  Step(5);
  EXPECT_EQ(rx->values.size(), calls);
}

}  // namespace
}  // namespace sc::test
