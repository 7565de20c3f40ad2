/*
 * Checks the two ways a component can put work off: calls by method name, through Invoke and
 * InvokeRepeating, and coroutines that suspend at a wait. Both run on game time, which timeScale
 * can stop, apart from the realtime wait. They differ when an object is switched off: its delayed
 * calls still run, but its routines are stopped for good.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "tests/engine/core/recorder.h"
#include "tests/support/headless_world.h"

namespace sc::test {

class Scheduling : public HeadlessWorldTest {
 protected:
  Journal j;
};

TEST_F(Scheduling, DelayedCallsRunOnGameTimeAndStandStillAtTimeScaleZero) {
  auto* r = Make("a")->AddComponent<Recorder>(j);
  r->Invoke("Ping", 0.5f);
  EXPECT_TRUE(r->IsInvoking("Ping"));
  StepSeconds(0.4f);
  EXPECT_TRUE(Only(j, "Ping").empty());
  Time::timeScale = 0.0f;
  StepSeconds(2.0f);
  EXPECT_TRUE(Only(j, "Ping").empty()) << "time scale 0 stops delayed calls";
  Time::timeScale = 1.0f;
  // 0.4 s had passed before the pause and the stopped 2 s add nothing, so this brings the total to
  // 0.6 s, past the 0.5 s delay.
  StepSeconds(0.2f);
  EXPECT_EQ(Only(j, "Ping").size(), 1u);
  EXPECT_FALSE(r->IsInvoking("Ping"));
}

TEST_F(Scheduling, ZeroDelayRunsOnTheNextFrameNotInsideTheCaller) {
  auto* r = Make("a")->AddComponent<Recorder>(j);
  r->Invoke("Ping", 0.0f);
  EXPECT_TRUE(Only(j, "Ping").empty());
  Step();
  EXPECT_EQ(Only(j, "Ping").size(), 1u);
}

TEST_F(Scheduling, DueCallsRunInTheOrderTheyWereScheduledAndOnInactiveObjects) {
  GameObject* g = Make("a");
  auto* r = g->AddComponent<Recorder>(j);
  // With no argument given, the int parameter receives 0, and the journal shows "Take0".
  r->Invoke("Take", 0.1f);  // no argument: the default
  r->Invoke("Ping", 0.05f);
  g->SetActive(false);
  Step(10);
  EXPECT_EQ(Only(j, "Ping").size(), 1u);
  EXPECT_EQ(Only(j, "Take0").size(), 1u);
  // With one big frame both are due at once: scheduling order wins.
  j.clear();
  r->Invoke("Take", 0.2f);
  r->Invoke("Ping", 0.1f);
  // A single frame of 0.5 s passes both due times. Take is due later, at 0.2 s against 0.1 s, but
  // was scheduled first and so runs first.
  Step(1, 0.5f);
  Journal calls;
  for (auto& s : j)
    if (s.find("Ping") != std::string::npos || s.find("Take") != std::string::npos) calls.push_back(s);
  EXPECT_EQ(calls, (Journal{"a.Take0", "a.Ping"}));
}

TEST_F(Scheduling, RepeatingCallFiresAtMostOncePerFrameAndCancels) {
  auto* r = Make("a")->AddComponent<Recorder>(j);
  // The period is far shorter than a frame. Missed repeats are not made up for, so ten frames give
  // ten calls.
  r->InvokeRepeating("Ping", 0.0f, 0.0001f);
  Step(10);
  EXPECT_EQ(Only(j, "Ping").size(), 10u) << "in effect once per frame";
  r->CancelInvoke("Ping");
  Step(5);
  EXPECT_EQ(Only(j, "Ping").size(), 10u);
  r->InvokeRepeating("Ping", 0.1f, 0.25f);
  StepSeconds(1.0f);
  // Four calls on top of the earlier ten. The fifth would be due at 1.1 s, after the second has
  // ended.
  EXPECT_EQ(Only(j, "Ping").size(), 14u) << "0.1, 0.35, 0.6, 0.85";
}

TEST_F(Scheduling, DelayedCallsAreCancelledWhenTheirComponentIsDestroyed) {
  GameObject* g = Make("a");
  auto* r = g->AddComponent<Recorder>(j);
  r->Invoke("Ping", 0.2f);
  Destroy(g);
  StepSeconds(0.5f);
  EXPECT_TRUE(Only(j, "Ping").empty());
}

class Waiter : public Component {
 public:
  explicit Waiter(Journal& j) : j_(j) {}
  Routine Wait3(float s) {
    j_.push_back("begin");
    co_await Wait(s);
    j_.push_back("after wait");
    co_await NextFrame();
    j_.push_back("next frame");
    // Awaiting another routine runs it to its end before this one goes on, so "after inner"
    // follows "inner done".
    co_await Inner();
    j_.push_back("after inner");
  }
  Routine Inner() {
    j_.push_back("inner");
    co_await Wait(0.0f);
    j_.push_back("inner done");
  }
  Routine Realtime(float s) {
    co_await WaitRealtime(s);
    j_.push_back("real");
  }
  Journal& j_;
};

TEST_F(Scheduling, RoutinesRunSynchronouslyToTheirFirstWaitThenOnGameTime) {
  auto* w = Make("w")->AddComponent<Waiter>(j);
  w->StartCoroutine(w->Wait3(0.5f));
  // No step has run yet: StartCoroutine itself carries the routine up to its first wait.
  EXPECT_EQ(j, (Journal{"begin"}));
  StepSeconds(0.45f);
  EXPECT_EQ(j.size(), 1u);
  Time::timeScale = 0.0f;
  StepSeconds(3.0f);
  EXPECT_EQ(j.size(), 1u) << "waits are game time";
  Time::timeScale = 1.0f;
  // The game time is now 0.45 + 0.1 = 0.55 s, past the 0.5 s wait. The 3 s at time scale 0 did not
  // count.
  StepSeconds(0.1f);
  ASSERT_GE(j.size(), 2u);
  EXPECT_EQ(j[1], "after wait");
  Step(5);
  EXPECT_EQ(j, (Journal{"begin", "after wait", "next frame", "inner", "inner done", "after inner"}));
}

TEST_F(Scheduling, RealtimeWaitsIgnoreTheTimeScale) {
  auto* w = Make("w")->AddComponent<Waiter>(j);
  Time::timeScale = 0.0f;
  w->StartCoroutine(w->Realtime(0.5f));
  StepSeconds(0.6f);
  EXPECT_EQ(j, (Journal{"real"}));
}

TEST_F(Scheduling, RoutinesStopWhenTheirObjectIsSwitchedOffOrDestroyed) {
  GameObject* a = Make("a");
  GameObject* b = Make("b");
  auto* wa = a->AddComponent<Waiter>(j);
  auto* wb = b->AddComponent<Waiter>(j);
  wa->StartCoroutine(wa->Wait3(0.1f));
  wb->StartCoroutine(wb->Wait3(0.1f));
  a->SetActive(false);
  Destroy(b);
  StepSeconds(1.0f);
  // Both lines were written inside StartCoroutine. Neither routine gets past its wait, one because
  // its object was switched off and the other because it was destroyed.
  EXPECT_EQ(j, (Journal{"begin", "begin"}));
  a->SetActive(true);
  StepSeconds(1.0f);
  EXPECT_EQ(j.size(), 2u) << "a stopped routine does not resume when switched on again";
  // Stopped routines are also removed from the world's list, not just left suspended.
  EXPECT_EQ(world.routines().size(), 0u);
}

TEST_F(Scheduling, StopCoroutineByNameAndRoutineMethodsCalledByName) {
  auto* r = Make("r")->AddComponent<Recorder>(j);
  r->StartCoroutine("Blink");
  EXPECT_EQ(Only(j, "BlinkOn").size(), 1u);
  r->StopCoroutine("Blink");
  StepSeconds(1.0f);
  // The routine was stopped during its 0.5 s wait, so the line after the wait is never written.
  EXPECT_TRUE(Only(j, "BlinkOff").empty());
  r->Invoke("Blink", 0.1f);  // a routine method started by a delayed call
  // The delay of 0.1 s and the wait of 0.5 s inside Blink end at about 0.6 s, well within this
  // second.
  StepSeconds(1.0f);
  EXPECT_EQ(Only(j, "BlinkOff").size(), 1u);
}

}  // namespace sc::test

namespace sc::test {

class Instant : public Component {
 public:
  Routine Done() { co_return; }
};

TEST_F(Scheduling, ARoutineThatEndsBeforeItsFirstWaitLeavesNothingBehind) {
  auto* c = Make("i")->AddComponent<Instant>();
  // The routine has finished by the time StartCoroutine returns, so there is nothing left to stop
  // and the returned id is 0.
  EXPECT_EQ(c->StartCoroutine(c->Done()), 0u);
  EXPECT_EQ(world.routines().size(), 0u);
}

}  // namespace sc::test
