/*
 * Tilts the weapon against the camera's turning speed, measured from the angles kept since the
 * previous frame, and eases it back to its starting rotation when the camera rests.
 */
#include "game/weapons/weapon_sway.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

SC_DEFINE_METHODS(weaponSway, sc::Component);

void weaponSway::Start() {
  startAngles_ = transform().localEulerAngles();
  if (myCamera) cameraAngles_ = myCamera->transform().eulerAngles();
}

void weaponSway::LateUpdate() {
  const float dt = sc::Time::deltaTime;
  // A zero time step would divide by zero below; leaving early also keeps the old camera angles
  // for the next measurement.
  if (dt == 0.0f) return;
  clamp = doaim ? maxrotate / 6.0f : maxrotate;
  const sc::Vector3 now = myCamera ? myCamera->transform().eulerAngles() : cameraAngles_;
  // Differences the short way round, so crossing 0/360 degrees is no jump.
  const sc::Vector3 velocity(sc::math::DeltaAngle(cameraAngles_.x, now.x) / dt,
                             sc::math::DeltaAngle(cameraAngles_.y, now.y) / dt,
                             sc::math::DeltaAngle(cameraAngles_.z, now.z) / dt);
  cameraAngles_ = now;
  // One degree of tilt per 20 degrees per second, rounded down: 50 gives 2, -50 gives -3, before
  // the limit applies.
  Ytilt = sc::math::Clamp(std::floor(velocity.y / 20.0f), -clamp, clamp);
  Xtilt = sc::math::Clamp(std::floor(velocity.x / 20.0f), -clamp, clamp);
  const sc::Quaternion target = sc::math::Euler(startAngles_.x - Xtilt, startAngles_.y - Ytilt, startAngles_.z);
  transform().SetLocalRotation(sc::math::Lerp(transform().localRotation(), target, smooth * dt * speed));
}

}  // namespace game
