#include "game/weapons/generic_shooter_assault.h"

namespace game {

SC_DEFINE_METHODS(GenericShooter_Assault, sc::Component, SC_METHOD(GenericShooter_Assault, CheckFire),
                  SC_METHOD(GenericShooter_Assault, reload));

void GenericShooter_Assault::Awake() { myScript = this; }

void GenericShooter_Assault::CheckFire(bool /*Fire*/) {}

void GenericShooter_Assault::reload() {}

}  // namespace game
