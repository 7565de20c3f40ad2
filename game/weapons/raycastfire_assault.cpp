#include "game/weapons/raycastfire_assault.h"

namespace game {

SC_DEFINE_METHODS(RayCastFire_Assault, sc::Component, SC_METHOD(RayCastFire_Assault, fire),
                  SC_METHOD(RayCastFire_Assault, firebullet), SC_METHOD(RayCastFire_Assault, BulletFired));

// Interface only so far: the shot resolution lands with the assault weapons work.
void RayCastFire_Assault::Awake() { myScript = this; }
void RayCastFire_Assault::Update() {}
void RayCastFire_Assault::fire() {}
void RayCastFire_Assault::firebullet() {}
void RayCastFire_Assault::BulletFired(sc::Vector3) {}

}  // namespace game
