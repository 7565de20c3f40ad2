#pragma once
// The walk of the assault player between wave positions: the level sets the next position,
// clears mb_Reached and calls MovetoNextWavePos by name; the rig then turns to the position's
// facing, accelerates to 4 m/s and walks there (look camera off, aim cleared, body on autopilot),
// and on arrival fades the screen, slides the HUD back in and gives the view back. Paused
// outside game play. Key H starts the walk (desktop shortcut).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace game {

class AssaultMovement : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static inline sc::Ref<AssaultMovement> _instance;
  sc::Ref<sc::GameObject> mt_MovetoPos;      // the wave position to walk to
  sc::Ref<sc::GameObject> mg_CurrentPlayer;  // the rig in use, set by the mission controller
  bool mb_Reached = true;                    // the player stands at its position

  void Awake() override;
  void Update() override;

  void MovetoNextWavePos();
  void MovetoPos();
  void Take_Rotation();
  // Back to the menu through the loading scene.
  void Retry();

  bool walking() const { return walking_; }
  float walkSpeed() const { return _speed; }

 private:
  void StartWalk();

  float _dist = 0.0f;
  float _speed = 0.0f;
  sc::Ref<sc::GameObject> _cam;
  sc::Quaternion _rotation = sc::math::kIdentity;
  bool walking_ = false;  // the repeating MovetoPos is scheduled
};

}  // namespace game
