#include "game/weapons/assault_movement.h"

namespace game {

SC_DEFINE_METHODS(AssaultMovement, sc::Component, SC_METHOD(AssaultMovement, MovetoNextWavePos),
                  SC_METHOD(AssaultMovement, MovetoPos), SC_METHOD(AssaultMovement, Take_Rotation),
                  SC_METHOD(AssaultMovement, Retry));

// Interface only so far: the wave walk lands with the assault weapons work.
void AssaultMovement::Awake() { _instance = this; }
void AssaultMovement::Update() {}
void AssaultMovement::MovetoNextWavePos() {}
void AssaultMovement::MovetoPos() {}
void AssaultMovement::Take_Rotation() {}
void AssaultMovement::Retry() {}

}  // namespace game
