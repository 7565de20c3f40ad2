#pragma once
// One level as content: where the player stands, what the objective screen says, and the
// creatures with their behaviour, read from content/data/levels_<mode>.json. A sniper level has
// one group of creatures; an assault level has its waves, each with the place the player walks to
// and the chargers (and fliers) that come at the player there.
//
// Places are given from the player's stand: a bearing in degrees from the stand's facing
// (positive to the right) and a distance in metres along the ground; heights come from the
// landscape unless an altitude above the ground is given. A wave's creatures are placed the same
// way from the wave's position and facing.
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hunt_mode.h"

namespace content {

struct Bearing {
  float bearing = 0.0f;   // degrees from the stand's facing, positive to the right
  float distance = 0.0f;  // metres from the stand, along the ground
  float altitude = 0.0f;  // metres above the ground (fliers, their path and retreat)
};

enum class CreatureRole {
  RunAway,          // heads for its goal; reaching it fails the mission
  ChargePlayer,     // charges the player once alerted (or at once when it starts walking)
  AttackBystander,  // walks to a bystander and mauls it
  Fly,              // flies its path to the player, then strikes from its retreat point
};

// The creature's state when the level starts (the behaviour state of the creature component).
enum class StartState { Idle = 0, Walk = 1, Run = 2, Eat = 3 };

enum class Organ { None, Brain, Heart, Lungs };

struct FlightSpec {
  float speed = 10.0f;          // along the path, metres per second
  std::vector<Bearing> path;    // the last point is where it strikes the player from
  Bearing retreat;              // where it withdraws to between strikes
  float firstStrikeDelay = 1.0f;
};

struct CreatureSpec {
  std::string species;
  float health = 100.0f;
  float walkSpeed = 0.0f;       // toward its goal or bystander
  float runSpeed = 0.0f;        // the charge (and goal speed when it starts walking at once)
  float attackDistance = 0.0f;  // a charger strikes from this distance
  CreatureRole role = CreatureRole::RunAway;
  StartState state = StartState::Idle;
  bool respondInStart = false;  // walks from the start, at run speed toward its goal
  Bearing spawn;
  std::optional<float> facing;  // yaw from the stand's facing; default: toward goal or player
  std::optional<Bearing> goal;  // RunAway
  int bystander = -1;           // AttackBystander: index into the level's bystanders
  Organ organ = Organ::None;    // what the x-ray view shows inside it
  std::optional<FlightSpec> flight;  // Fly
};

enum class BystanderKind {
  Camper,    // a camper by a tent; an attacker mauls it (the HUD's bar is its health)
  Camp,      // a supply camp; an attacker inside it wrecks it (the HUD's bar is its state)
  Onlooker,  // someone standing by for the look of it; never attacked
};

struct BystanderSpec {
  Bearing at;
  float facing = 0.0f;  // yaw from the stand's facing
  BystanderKind kind = BystanderKind::Camper;
  std::string pose = "Idle";  // the person's pose flag ("TalkingOnPhone", "Sitting", ...)

  bool guarded() const { return kind != BystanderKind::Onlooker; }
};

// One assault wave. Wave 1 is fought from the level's stand (position distance 0, facing 0).
struct WaveSpec {
  Bearing position;     // from the level's stand
  float facing = 0.0f;  // yaw from the stand's facing; the player looks along it on arrival
  std::vector<CreatureSpec> creatures;
};

struct LevelSpec {
  game::HuntMode mode = game::HuntMode::Dino;
  int level = 0;  // 1-based
  std::string scene;
  float startX = 0.0f, startZ = 0.0f;  // the stand, world metres
  float facing = 0.0f;                 // world yaw the player looks along at the start
  std::string objective;
  bool xray = false;        // the x-ray button is offered; only organs take hits
  bool weakPoints = false;  // alerted creatures show a glowing weak point; only it takes hits
  bool waveBased = false;   // the creatures are released one after another
  float timeLimit = 0.0f;   // seconds on the countdown clock; 0: no clock
  std::vector<BystanderSpec> bystanders;  // at most one guarded
  std::vector<CreatureSpec> creatures;  // a sniper level's
  std::vector<WaveSpec> waves;          // an assault level's, in the order they are played

  bool assault() const { return !waves.empty(); }
  // The guarded bystander (camper or camp), if any.
  const BystanderSpec* guarded() const {
    for (const BystanderSpec& b : bystanders)
      if (b.guarded()) return &b;
    return nullptr;
  }
};

// The levels of one mode's file.
struct LevelFile {
  game::HuntMode mode = game::HuntMode::Dino;
  std::vector<LevelSpec> levels;
};

}  // namespace content
