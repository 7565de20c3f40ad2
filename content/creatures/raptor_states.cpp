// The raptor's named states ("Rap|…") and the viewer's graph between them. Keys, as rap_cs maps
// them: W walks, left Shift and W runs, left Control and W steps forward, S steps back, A and D
// side-step, Space jumps (with the left button: the jump attack), the left button attacks,
// 1 to 7 idle, eat, sleep and pounce, 8 dies and the left button rises again.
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

// Besides the seven "AnimCount" states: StandA idle, HuntWalk, HuntRun, EatA, AttackA, StandC hurt
// and Die. A hunt's behaviour moves the body itself, so its walk and run are states of their own
// that rap_cs has no movement for; Walk and Run here are the viewer's, which move the body.
const std::vector<StateClip>& Recipes() {
  static const std::vector<StateClip> recipes = {
      {"Walk", 0.0f, true, {L(M::Walk)}},
      {"Run", 0.0f, true, {L(M::Run)}},
      {"StandB", 2.0f, false, {L(M::Idle), L(M::Sniff, 1, E::Pulse)}},
      {"StandD", 1.5f, false, {L(M::Idle), L(M::Growl, 1, E::Pulse)}},
      {"StandE", 1.0f, false, {L(M::Idle), L(M::Attack, 0.4f)}},
      {"EatB", 1.5f, false, {L(M::Eat)}},
      {"StandEat", 1.0f, false, {L(M::Eat, 1, E::Out), L(M::Growl, 0.3f, E::Pulse)}},
      {"Sleep+", 1.2f, false, {L(M::Lie, 1, E::In)}},
      {"SleepLoop", 3.0f, true, {L(M::Lie), L(M::Idle, 0.3f)}},
      {"Sleep-", 1.2f, false, {L(M::Lie, 1, E::Out)}},
      {"Rise", 1.5f, false, {L(M::Die, 1, E::Hold, W::Reverse)}},
      {"GroundAttack", 1.0f, false, {L(M::Crouch, 0.5f, E::Pulse), L(M::Eat, 0.8f, E::Pulse), L(M::Attack)}},
      {"WalkGrowl", 0.0f, true, {L(M::Walk), L(M::Growl, 1, E::Pulse)}},
      {"WalkToStand", 0.0f, false, {L(M::Walk, 1, E::Out)}},
      {"RunToStand", 0.0f, false, {L(M::Run, 1, E::Out)}},
      {"StandToWalk", 0.0f, false, {L(M::Walk, 1, E::In)}},
      {"Steps+", 1.0f, false, {L(M::Walk, 0.5f)}},
      {"StepsGrowl+", 1.0f, false, {L(M::Walk, 0.5f), L(M::Growl, 1, E::Pulse)}},
      {"Steps-", 1.0f, false, {L(M::Walk, 0.5f, E::Hold, W::Reverse)}},
      {"StepsGrowl-", 1.0f, false, {L(M::Walk, 0.5f, E::Hold, W::Reverse), L(M::Growl, 1, E::Pulse)}},
      {"StepsStand", 1.0f, false, {L(M::Walk, 0.5f, E::Out)}},
      {"Strafe-", 1.0f, true, {L(M::StrafeRight)}},
      {"Strafe+", 1.0f, true, {L(M::StrafeLeft)}},
      {"RunGrowl", 0.0f, true, {L(M::Run), L(M::Growl, 1, E::Pulse)}},
      {"RunAttackA", 1.0f, false, {L(M::Run), L(M::Attack)}},
      {"RunAttackB", 1.0f, false, {L(M::Walk), L(M::Attack)}},
      {"JumpAttack", 1.0f, false, {L(M::Crouch, 0.6f, E::Pulse), L(M::Tuck, 1, E::Pulse), L(M::Attack)}},
      {"OnDinoStand", 1.0f, true, {L(M::Crouch, 0.4f), L(M::Idle, 0.5f)}},
      {"OnDinoAttack", 1.0f, false, {L(M::Crouch, 0.4f), L(M::Attack)}},
      {"StandJumpUp", 1.0f, false, {L(M::Crouch, 0.6f, E::Pulse), L(M::Tuck, 1, E::In)}},
      {"RunJumpUp", 1.0f, false, {L(M::Run, 1, E::Out), L(M::Tuck, 1, E::In)}},
      {"JumpLoop", 1.0f, true, {L(M::Tuck), L(M::Idle, 0.5f)}},
      {"JumpLoopAttack", 1.0f, false, {L(M::Tuck), L(M::Attack)}},
      {"StandJumpDown", 1.0f, false, {L(M::Tuck, 1, E::Out), L(M::Crouch, 0.5f, E::Pulse)}},
      {"RunJumpDown", 1.0f, false, {L(M::Tuck, 1, E::Out), L(M::Run, 1, E::In)}},
      {"AttackB", 1.0f, false, {L(M::Attack, 1.2f)}},
  };
  return recipes;
}

}  // namespace

sc::ControllerPtr BuildRaptorController(const SpeciesInfo& species, const CreatureLayout& layout) {
  StateGraph g(species, layout, "Rap|");
  for (const StateClip& recipe : Recipes()) g.Add(recipe);

  // Walking and running.
  g.Go("StandA", "StandToWalk").Equals("State", 1);
  g.AfterPass("StandToWalk", "Walk");
  g.Go("Walk", "WalkToStand").Equals("State", 0);
  g.AfterPass("WalkToStand", "StandA");
  for (const char* from : {"StandA", "StandToWalk", "Walk"}) g.Go(from, "Run").Equals("State", 4);
  g.Go("Run", "Walk").Equals("State", 1);
  g.Go("Run", "RunToStand").Equals("State", 0);
  g.AfterPass("RunToStand", "StandA");
  g.Go("Walk", "WalkGrowl").Equals("Idle", 2);
  g.AfterPass("WalkGrowl", "Run").Equals("State", 4);
  g.AfterPass("WalkGrowl", "Walk").Equals("State", 1);
  g.AfterPass("WalkGrowl", "WalkToStand");
  g.Go("Run", "RunGrowl").Equals("Idle", 2);
  g.AfterPass("RunGrowl", "Run").Equals("State", 4);
  g.AfterPass("RunGrowl", "Walk").Equals("State", 1);
  g.AfterPass("RunGrowl", "RunToStand");

  // Careful steps, forward (left Control and W) and back (S).
  for (const auto& [steps, growl, state] : {std::tuple{"Steps+", "StepsGrowl+", 3}, std::tuple{"Steps-", "StepsGrowl-", -1}}) {
    g.Go("StandA", steps).Equals("State", state);
    g.AfterPass(steps, growl).Equals("State", state).Equals("Idle", 2);
    g.AfterPass(steps, steps).Equals("State", state);
    g.AfterPass(steps, "StepsStand");
    g.AfterPass(growl, steps).Equals("State", state);
    g.AfterPass(growl, "StepsStand");
  }
  g.AfterPass("StepsStand", "StandA");

  // Side steps: A to the left, D to the right.
  g.Go("StandA", "Strafe+").Equals("State", 10);
  g.Go("Strafe+", "StandA").NotEqual("State", 10);
  g.Go("StandA", "Strafe-").Equals("State", -10);
  g.Go("Strafe-", "StandA").NotEqual("State", -10);

  // Jumps: up, through the air until the ground step reports "Onground", and down.
  g.Go("StandA", "JumpAttack").Equals("State", 2).If("Attack");
  g.Go("StandA", "StandJumpUp").Equals("State", 2);
  g.Go("Walk", "RunJumpUp").Equals("State", 2);
  g.Go("Run", "RunJumpUp").Equals("State", 2);
  g.AfterPass("StandJumpUp", "JumpLoop");
  g.AfterPass("RunJumpUp", "JumpLoop");
  g.Go("JumpLoop", "JumpLoopAttack").If("Attack");
  // Landing switches at once: a blend would keep the fall going under the ground.
  g.Go("JumpLoopAttack", "StandJumpDown", 0.0f).If("Onground");
  g.AfterPass("JumpLoopAttack", "JumpLoop");
  g.Go("JumpLoop", "RunJumpDown", 0.0f).If("Onground").Equals("State", 4);
  g.Go("JumpLoop", "RunJumpDown", 0.0f).If("Onground").Equals("State", 1);
  g.Go("JumpLoop", "StandJumpDown", 0.0f).If("Onground");
  g.AfterPass("RunJumpDown", "Run").Equals("State", 4);
  g.AfterPass("RunJumpDown", "Walk").Equals("State", 1);
  g.AfterPass("RunJumpDown", "StandA");
  g.AfterPass("StandJumpDown", "StandA");
  g.AfterPass("JumpAttack", "OnDinoStand").If("Attack");
  g.AfterPass("JumpAttack", "StandA");
  g.Go("OnDinoStand", "OnDinoAttack").If("Attack");
  g.Go("OnDinoStand", "StandA").IfNot("Attack");
  g.AfterPass("OnDinoAttack", "OnDinoStand");

  // Attacks.
  g.Go("StandA", "AttackA").If("Attack");
  g.AfterPass("AttackA", "AttackB").If("Attack");
  g.AfterPass("AttackA", "StandA");
  g.AfterPass("AttackB", "AttackA").If("Attack");
  g.AfterPass("AttackB", "StandA");
  g.Go("Walk", "RunAttackB").If("Attack");
  g.AfterPass("RunAttackB", "Walk");
  g.Go("Run", "RunAttackA").If("Attack");
  g.AfterPass("RunAttackA", "Run");

  // Idles, eating, sleep and death, on the number keys.
  const std::pair<const char*, int> idles[] = {{"StandB", 1}, {"StandC", 2}, {"StandD", 3}, {"StandE", 4},
                                               {"EatA", 5},   {"Sleep+", 6}, {"GroundAttack", 7}, {"Die", -1}};
  for (const auto& [state, idle] : idles) g.Go("StandA", state).Equals("Idle", idle);
  for (const char* state : {"StandB", "StandC", "StandD", "StandE", "GroundAttack"}) g.AfterPass(state, "StandA");
  g.AfterPass("EatA", "StandEat").Equals("Idle", 5);
  g.AfterPass("EatA", "StandA");
  g.AfterPass("StandEat", "EatB").Equals("Idle", 5);
  g.AfterPass("StandEat", "StandA");
  g.AfterPass("EatB", "EatA").Equals("Idle", 5);
  g.AfterPass("EatB", "StandA");
  g.AfterPass("Sleep+", "SleepLoop");
  g.Go("SleepLoop", "Sleep-").NotEqual("Idle", 6);
  g.AfterPass("Sleep-", "StandA");
  g.Go("Walk", "Die").Equals("Idle", -1);
  g.Go("Run", "Die").Equals("Idle", -1);
  g.AfterPass("Die", "Rise").If("Attack");
  g.AfterPass("Rise", "StandA");
  return g.Finish();
}

}  // namespace content
