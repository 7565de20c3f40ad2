#include "game/weapons/playercontroller.h"

namespace game {

SC_DEFINE_METHODS(playercontroller, sc::Component, SC_METHOD(playercontroller, checknow),
                  SC_METHOD(playercontroller, Damage));

// Interface only so far: the body lands with the assault weapons work.
void playercontroller::Start() {}
void playercontroller::FixedUpdate() {}
void playercontroller::checknow() {}
void playercontroller::Damage(float damage) { hitpoints -= damage; }
void playercontroller::PlayFootstep() {}

}  // namespace game
