#include "content/missions/free_hunt_plan.h"

#include <string>
#include <utility>

namespace content {
namespace {

using sc::Vector2;

// Open ground in the middle of the forest: 70 m and more from every assault stand and walk.
constexpr Vector2 kStand{0.0f, 40.0f};
constexpr float kFacing = 0.0f;

constexpr float kStandClear = 32.0f;   // room around the player (and for a guarded camp beside it)
constexpr float kSpawnClear = 12.0f;   // around a spawn point
constexpr float kLaneHalfWidth = 5.0f;  // a charge, or a run-away's path
constexpr float kSightHalfWidth = 3.0f;  // the view onto a run-away's spawn
constexpr float kGoalClear = 8.0f;
// A run-away heads off across the player's view, this far round from where it stood.
constexpr float kRunTurn = 100.0f;

CreatureSpec Charger(std::string species, float health, float runSpeed, float attackDistance) {
  CreatureSpec c;
  c.species = std::move(species);
  c.health = health;
  c.runSpeed = runSpeed;
  c.walkSpeed = runSpeed;
  c.attackDistance = attackDistance;
  c.role = CreatureRole::ChargePlayer;
  c.state = StartState::Idle;
  return c;
}

CreatureSpec Runner(std::string species, float health, float walkSpeed) {
  CreatureSpec c;
  c.species = std::move(species);
  c.health = health;
  c.walkSpeed = walkSpeed;
  c.runSpeed = walkSpeed;
  c.role = CreatureRole::RunAway;
  c.state = StartState::Eat;
  return c;
}

// The creatures by difficulty. Chargers grow from small biters and grazers to raptors and big cats to the
// heavy beasts; run-aways from slow grazers to fast ones to giants that take many hits.
using Trio = std::array<CreatureSpec, kFreeHuntDifficulties>;

Trio OviToRex() {
  return {Charger("Oviraptor", 30, 6.0f, 2.5f), Charger("Raptor", 30, 8.0f, 2.5f), Charger("T-Rex", 100, 7.0f, 9.0f)};
}
Trio LizardToSpino() {
  return {Charger("Dimetrodon", 40, 5.0f, 3.0f), Charger("Dilophosaurus", 50, 6.5f, 4.5f),
          Charger("Spinosaurus", 100, 6.5f, 10.0f)};
}
Trio StagToRhino() {
  return {Charger("Deer", 25, 6.5f, 2.0f), Charger("Lion", 60, 8.0f, 3.0f), Charger("Rhino", 100, 8.0f, 5.0f)};
}
Trio DuckbillToTrike() {
  return {Charger("Parasaurolophus", 50, 5.0f, 5.0f), Charger("Hyena", 30, 8.0f, 2.5f),
          Charger("Triceratops", 100, 6.5f, 8.0f)};
}
Trio ApeToBuffalo() {
  return {Charger("Dimetrodon", 40, 5.0f, 3.0f), Charger("Gorilla", 60, 5.5f, 3.0f), Charger("Buffalo", 100, 7.5f, 4.0f)};
}
Trio DeerToBrachio() {
  return {Runner("Deer", 50, 3.5f), Runner("Zebra", 50, 4.5f), Runner("Brachiosaurus", 120, 4.0f)};
}
Trio ParaToTrike() {
  return {Runner("Parasaurolophus", 50, 3.5f), Runner("Raptor", 60, 5.0f), Runner("Triceratops", 120, 4.5f)};
}
Trio CamelToStego() {
  return {Runner("Camel", 50, 3.5f), Runner("Cheetah", 50, 5.0f), Runner("Stegosaurus", 120, 4.0f)};
}

FreeHuntSpawn Charge(float bearing, float distance, Trio creatures) {
  return {{bearing, distance}, true, {}, std::move(creatures)};
}
FreeHuntSpawn RunOff(float bearing, float distance, float turn, Trio creatures) {
  return {{bearing, distance}, false, {bearing + turn, distance + 15.0f}, std::move(creatures)};
}

FreeHuntPlan MakeDefault() {
  FreeHuntPlan plan;
  plan.stand = {kStand, kFacing};
  plan.spawns = {
      // The first ten: every fifth of the circle twice, near and far.
      Charge(0, 70, OviToRex()),
      RunOff(144, 150, kRunTurn, DeerToBrachio()),
      Charge(-72, 110, LizardToSpino()),
      Charge(72, 140, StagToRhino()),
      RunOff(-144, 120, -kRunTurn, ParaToTrike()),
      Charge(180, 90, DuckbillToTrike()),
      Charge(36, 200, ApeToBuffalo()),
      RunOff(-36, 170, -kRunTurn, CamelToStego()),
      Charge(108, 65, OviToRex()),
      RunOff(-108, 210, kRunTurn, DeerToBrachio()),
      // The second ten, between them.
      Charge(18, 120, StagToRhino()),
      RunOff(162, 190, -kRunTurn, CamelToStego()),
      Charge(-54, 75, DuckbillToTrike()),
      Charge(90, 180, LizardToSpino()),
      RunOff(-126, 160, kRunTurn, ParaToTrike()),
      Charge(-162, 100, ApeToBuffalo()),
      Charge(54, 90, OviToRex()),
      RunOff(-18, 215, kRunTurn, DeerToBrachio()),
      Charge(126, 130, DuckbillToTrike()),
      Charge(-90, 160, StagToRhino()),
  };
  return plan;
}

}  // namespace

const FreeHuntPlan& DefaultFreeHunt() {
  static const FreeHuntPlan plan = MakeDefault();
  return plan;
}

void ClearForFreeHunt(const FreeHuntPlan& plan, ClearZones& clear) {
  const Vector2 stand = plan.stand.origin;
  clear.AddCircle(stand, kStandClear);
  for (const FreeHuntSpawn& s : plan.spawns) {
    const Vector2 at = plan.stand.Point(s.at);
    clear.AddCircle(at, kSpawnClear);
    if (s.charges) {
      clear.AddLane(at, stand, kLaneHalfWidth);
      continue;
    }
    const Vector2 goal = plan.stand.Point(s.goal);
    clear.AddLane(at, stand, kSightHalfWidth);
    clear.AddLane(at, goal, kLaneHalfWidth);
    clear.AddCircle(goal, kGoalClear);
    // The wood between the player and the run is thinned, so the runner shows between the trunks.
    clear.AddThinned(stand, at, goal, 0.5f);
  }
}

}  // namespace content
