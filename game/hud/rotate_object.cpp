/*
 * Turns the object by its speed times the frame time: 90 degrees per second over 0.02 s is 1.8
 * degrees.
 */
#include "game/hud/rotate_object.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

void RotateObject::Update() {
  sc::Transform& t = transform();
  t.Rotate(t.up() * RoteationSpeed * sc::Time::deltaTime, sc::Space::Self);
}

}  // namespace game
