#include "game/weapons/assault_movement.h"

namespace game {

SC_DEFINE_METHODS(AssaultMovement, sc::Component, SC_METHOD(AssaultMovement, MovetoNextWavePos));

void AssaultMovement::Awake() { _instance = this; }

void AssaultMovement::MovetoNextWavePos() {}

}  // namespace game
