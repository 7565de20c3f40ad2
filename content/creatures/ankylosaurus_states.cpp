// The ankylosaurus's named states ("Anky|…") and the viewer's graph between them. Keys, as
// anky_csDino maps them: W walks, left Shift and W runs, Space and W steps, S walks back, Space
// and S steps back, A and D side-step, Space alone braces (the "2" stance), left Control sits,
// the left button swings the tail club, 1 or E growls, 2 looks round, 3 and 4 eat, 5 sits,
// 6 sleeps, 7 dies and the left button rises again.
#include "content/creatures/body_state_controllers.h"

#include <tuple>

namespace content {
namespace {

using M = Motion;
using E = Envelope;
using W = Warp;

MotionLayer L(M motion, float amount = 1.0f, E envelope = E::Hold, W warp = W::Forward) {
  return {motion, amount, envelope, warp};
}

constexpr float kBrace = 0.15f;  // the "2" stance: braced low on its legs
constexpr float kSit = 0.6f;

// Besides the seven "AnimCount" states: Stand1A idle, HuntWalk, HuntRun, EatA, AttackLoop,
// Stand1B hurt and Die1 (a hunt's walk and run move nothing of their own; see raptor_states.cpp).
const std::vector<StateClip>& Recipes() {
  static const std::vector<StateClip> recipes = {
      {"Walk", 0.0f, true, {L(M::Walk)}},
      {"Run", 0.0f, true, {L(M::Run)}},
      {"Stand2A", 4.0f, true, {L(M::Idle), L(M::Crouch, kBrace)}},
      {"Stand2B", 2.0f, false, {L(M::Crouch, kBrace), L(M::Growl, 1, E::Pulse)}},
      {"Stand1C", 2.0f, false, {L(M::Idle), L(M::Look)}},
      {"Stand2C", 2.0f, false, {L(M::Crouch, kBrace), L(M::Look)}},
      {"Step1", 0.8f, false, {L(M::Walk, 1, E::Hold, W::FirstHalf)}},
      {"Step2", 0.8f, false, {L(M::Walk, 1, E::Hold, W::SecondHalf)}},
      {"Step2ToWalk", 0.0f, false, {L(M::Walk, 1, E::In)}},
      {"WalkGrowl", 0.0f, true, {L(M::Walk), L(M::Growl, 1, E::Pulse)}},
      {"Step2ToEatA", 1.0f, false, {L(M::Walk, 1, E::Out), L(M::Eat, 1, E::In)}},
      {"Step2ToEatC", 1.0f, false, {L(M::Walk, 1, E::Out), L(M::Eat, 1, E::In)}},
      {"Step2ToStand1C", 1.0f, false, {L(M::Walk, 1, E::Out), L(M::Look, 1, E::In)}},
      {"Step1-", 0.8f, false, {L(M::Walk, 1, E::Hold, W::FirstHalfBack)}},
      {"Step2-", 0.8f, false, {L(M::Walk, 1, E::Hold, W::SecondHalfBack)}},
      {"Step1ToWalk-", 0.0f, false, {L(M::Walk, 1, E::In, W::Reverse)}},
      {"Walk-", 0.0f, true, {L(M::Walk, 1, E::Hold, W::Reverse)}},
      {"Step2-ToSit", 1.0f, false, {L(M::Walk, 1, E::Out, W::Reverse), L(M::Crouch, kSit, E::In)}},
      {"Step2-ToStand2C", 1.0f, false, {L(M::Walk, 1, E::Out, W::Reverse), L(M::Crouch, kBrace, E::In)}},
      {"Strafe1+", 1.0f, true, {L(M::StrafeLeft)}},
      {"Strafe2-", 1.0f, true, {L(M::StrafeLeft), L(M::Crouch, kBrace)}},
      {"Strafe1-", 1.0f, true, {L(M::StrafeRight)}},
      {"Strafe2+", 1.0f, true, {L(M::StrafeRight), L(M::Crouch, kBrace)}},
      {"Step2ToRun", 0.0f, false, {L(M::Run, 1, E::In)}},
      {"RunGrowl", 0.0f, true, {L(M::Run), L(M::Growl, 1, E::Pulse)}},
      {"Stand1ToAttackA", 1.0f, false, {L(M::Attack, 1, E::In)}},
      {"Stand1ToAttackB", 1.0f, false, {L(M::Attack, 1, E::In), L(M::Growl, 1, E::Pulse)}},
      {"AttackC", 1.0f, false, {L(M::Attack, 1, E::Out)}},
      {"Stand2ToAttack", 1.0f, false, {L(M::Crouch, kBrace, E::Out), L(M::Attack, 1, E::In)}},
      {"AttackLoopGrowl", 0.0f, true, {L(M::Attack), L(M::Growl, 1, E::Pulse)}},
      {"Step2ToAttackB", 1.0f, false, {L(M::Walk, 1, E::Out), L(M::Attack, 1, E::In)}},
      {"EatB", 2.4f, true, {L(M::Eat), L(M::Look, 0.3f)}},
      {"EatC", 2.4f, true, {L(M::Eat), L(M::Sniff, 0.5f)}},
      {"Sitting+", 1.2f, false, {L(M::Crouch, kSit, E::In)}},
      {"SitLoop", 3.0f, true, {L(M::Crouch, kSit), L(M::Idle)}},
      {"SitGrowl", 1.5f, false, {L(M::Crouch, kSit), L(M::Growl, 1, E::Pulse)}},
      {"Sitting-", 1.2f, false, {L(M::Crouch, kSit, E::Out)}},
      {"SleepLoop", 3.0f, true, {L(M::Lie), L(M::Idle, 0.3f)}},
      {"Die2", 2.0f, false, {L(M::Die)}},
      {"Rise1", 1.5f, false, {L(M::Die, 1, E::Hold, W::Reverse)}},
      {"Rise2", 1.5f, false, {L(M::Die, 1, E::Hold, W::Reverse)}},
  };
  return recipes;
}

}  // namespace

sc::ControllerPtr BuildAnkylosaurusController(const SpeciesInfo& species, const CreatureLayout& layout) {
  StateGraph g(species, layout, "Anky|");
  for (const StateClip& recipe : Recipes()) g.Add(recipe);

  // Forward: walking, single steps (Space and W) and running.
  g.Go("Stand1A", "Step2ToWalk").Equals("State", 1);
  g.AfterPass("Step2ToWalk", "Walk");
  g.Go("Stand1A", "Step1").Equals("State", 2);
  g.AfterPass("Step1", "Step2");
  g.AfterPass("Step2", "Step1").Equals("State", 2);
  g.AfterPass("Step2", "Walk").Equals("State", 1);
  g.AfterPass("Step2", "Stand1A");
  g.Go("Walk", "WalkGrowl").Equals("Idle", 1);
  g.AfterPass("WalkGrowl", "Walk");
  for (const char* from : {"Stand1A", "Walk"}) g.Go(from, "Step2ToRun").Equals("State", 3);
  g.AfterPass("Step2ToRun", "Run");
  g.Go("Run", "RunGrowl").Equals("Idle", 1);
  g.AfterPass("RunGrowl", "Run");
  g.Go("Run", "Walk").Equals("State", 1);

  // From the walk into eating, looking round and attacking.
  g.Go("Walk", "Step2ToEatA").Equals("Idle", 3);
  g.AfterPass("Step2ToEatA", "EatA");
  g.Go("Walk", "Step2ToEatC").Equals("Idle", 4);
  g.AfterPass("Step2ToEatC", "EatC");
  g.Go("Walk", "Step2ToStand1C").Equals("Idle", 2);
  g.AfterPass("Step2ToStand1C", "Stand1C");
  g.Go("Walk", "Step2ToAttackB").If("Attack");
  g.AfterPass("Step2ToAttackB", "AttackLoop");
  g.Go("Walk", "Step2").Equals("State", 0);
  g.Go("Run", "Step2").Equals("State", 0);

  // Backward: walking back (S) and single steps back (Space and S).
  g.Go("Stand1A", "Step1ToWalk-").Equals("State", -1);
  g.AfterPass("Step1ToWalk-", "Walk-");
  g.Go("Walk-", "Step2-ToSit").Equals("Idle", 5);
  g.Go("Walk-", "Step2-ToStand2C").Equals("State", 100);
  g.Go("Walk-", "Step2-").NotEqual("State", -1);
  g.AfterPass("Step2-ToSit", "SitLoop");
  g.AfterPass("Step2-ToStand2C", "Stand2C");
  g.Go("Stand1A", "Step1-").Equals("State", -2);
  g.AfterPass("Step1-", "Step2-");
  g.AfterPass("Step2-", "Step1-").Equals("State", -2);
  g.AfterPass("Step2-", "Walk-").Equals("State", -1);
  g.AfterPass("Step2-", "Stand1A");

  // Side steps, from either stance: A to the left, D to the right.
  for (const auto& [stand, left, right] : {std::tuple{"Stand1A", "Strafe1+", "Strafe1-"},
                                           std::tuple{"Stand2A", "Strafe2-", "Strafe2+"}}) {
    g.Go(stand, left).Equals("State", 10);
    g.Go(left, stand).NotEqual("State", 10);
    g.Go(stand, right).Equals("State", -10);
    g.Go(right, stand).NotEqual("State", -10);
  }

  // The braced stance while Space is held alone.
  g.Go("Stand1A", "Stand2A").Equals("State", 100);
  g.Go("Stand2A", "Stand2ToAttack").If("Attack");
  g.AfterPass("Stand2ToAttack", "AttackLoop");
  g.Go("Stand2A", "Stand2B").Equals("Idle", 1);
  g.Go("Stand2A", "Stand2C").Equals("Idle", 2);
  g.AfterPass("Stand2B", "Stand2A");
  g.AfterPass("Stand2C", "Stand2A");
  g.Go("Stand2A", "Die2").Equals("Idle", -1);
  g.Go("Stand2A", "Stand1A").Equals("State", 0);

  // The tail club.
  g.Go("Stand1A", "Stand1ToAttackB").If("Attack").Equals("Idle", 1);
  g.Go("Stand1A", "Stand1ToAttackA").If("Attack");
  g.AfterPass("Stand1ToAttackA", "AttackLoop");
  g.AfterPass("Stand1ToAttackB", "AttackLoop");
  g.Go("AttackLoop", "AttackLoopGrowl").Equals("Idle", 1);
  g.AfterPass("AttackLoopGrowl", "AttackLoop");
  g.Go("AttackLoop", "AttackC").IfNot("Attack");
  g.AfterPass("AttackC", "Stand1A");

  // Idles, eating, sitting, sleep and death, on the number keys (left Control sits too).
  g.Go("Stand1A", "Stand1B").Equals("Idle", 1);
  g.Go("Stand1A", "Stand1C").Equals("Idle", 2);
  g.AfterPass("Stand1B", "Stand1A");
  g.AfterPass("Stand1C", "Stand1A");
  g.Go("Stand1A", "EatA").Equals("Idle", 3);
  g.AfterPass("EatA", "EatB").Equals("Idle", 3);
  g.AfterPass("EatA", "Stand1A");
  g.AfterPass("EatB", "EatA").Equals("Idle", 3);
  g.AfterPass("EatB", "Stand1A");
  g.Go("Stand1A", "EatC").Equals("Idle", 4);
  g.Go("EatC", "Stand1A").NotEqual("Idle", 4);
  g.Go("Stand1A", "Sitting+").Equals("Idle", 5);
  g.Go("Stand1A", "Sitting+").Equals("Idle", 6);
  g.Go("Stand1A", "Sitting+").Equals("State", -100);
  g.AfterPass("Sitting+", "SleepLoop").Equals("Idle", 6);
  g.AfterPass("Sitting+", "SitLoop");
  g.Go("SitLoop", "SitGrowl").Equals("Idle", 1);
  g.AfterPass("SitGrowl", "SitLoop");
  g.Go("SitLoop", "Sitting-").Equals("Idle", 0).Equals("State", 0);
  g.Go("SleepLoop", "Sitting-").NotEqual("Idle", 6);
  g.AfterPass("Sitting-", "Stand1A");
  for (const char* from : {"Stand1A", "Walk", "Run"}) g.Go(from, "Die1").Equals("Idle", -1);
  g.AfterPass("Die1", "Rise1").If("Attack");
  g.AfterPass("Die2", "Rise2").If("Attack");
  g.AfterPass("Rise1", "Stand1A");
  g.AfterPass("Rise2", "Stand2A");
  return g.Finish();
}

}  // namespace content
