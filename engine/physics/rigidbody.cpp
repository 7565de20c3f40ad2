/*
 * Holds a body's settings, velocities and pending forces in plain fields, and tells the physics
 * scene about changes through its proxy. Enabling adds the body to the scene and disabling removes
 * it. Most setters only raise flags on the proxy, while changes of mass or kinematic role also
 * notify the scene directly if the body is registered.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/detail/physics_scene.h"
#include "engine/physics/detail/proxies.h"
#include "engine/physics/physics_world.h"

namespace sc {

Rigidbody::Rigidbody() : proxy_(std::make_unique<detail::BodyProxy>(*this)) {}

Rigidbody::~Rigidbody() {
  // A body that is not registered has nothing to remove. The service is looked up with a null test
  // because it may be absent by the time the body is destroyed.
  if (proxy_->registered)
    if (PhysicsWorld* pw = world().FindService<PhysicsWorld>()) pw->scene().RemoveBody(*this);
}

void Rigidbody::OnEnable() { world().Service<PhysicsWorld>().scene().AddBody(*this); }

void Rigidbody::OnDisable() {
  if (PhysicsWorld* pw = world().FindService<PhysicsWorld>()) pw->scene().RemoveBody(*this);
}

// Only marks the proxy and makes no call into the scene, so it also works before the body is
// registered.
void Rigidbody::Changed(bool wake) {
  proxy_->stateDirty = true;
  if (wake) proxy_->wake = true;
}

void Rigidbody::AttachmentChanged() {
  if (!proxy_->registered) return;
  if (PhysicsWorld* pw = world().FindService<PhysicsWorld>()) pw->scene().BodyRoleChanged(*this);
}

void Rigidbody::MassOrShapeChanged() {
  // Set before the registration test, so the wake request is kept even for a body that is not in
  // the scene.
  proxy_->wake = true;
  if (!proxy_->registered) return;
  if (PhysicsWorld* pw = world().FindService<PhysicsWorld>()) pw->scene().BodyStateChanged(*this);
}

void Rigidbody::SetMass(float m) {
  // The floor keeps mass above zero, since an impulse divides by it.
  m = std::max(m, 1e-7f);
  if (m == mass_) return;
  mass_ = m;
  MassOrShapeChanged();
}

void Rigidbody::SetUseGravity(bool on) {
  if (on == useGravity_) return;
  useGravity_ = on;
  Changed(true);
}

void Rigidbody::SetIsKinematic(bool on) {
  if (on == isKinematic_) return;
  isKinematic_ = on;
  proxy_->wake = true;
  AttachmentChanged();
}

void Rigidbody::SetConstraints(uint32_t flags) {
  if (flags == constraints_) return;
  constraints_ = flags & kFreezeAll;
  Changed(true);
}

void Rigidbody::SetFreezeRotation(bool on) {
  // Touches only the three rotation bits; position freezes stay as they were.
  SetConstraints(on ? constraints_ | kFreezeRotation : constraints_ & ~uint32_t(kFreezeRotation));
}

void Rigidbody::SetVelocity(const Vector3& v) {
  velocity_ = v;
  proxy_->wake = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  angularVelocity_ = w;
  proxy_->wake = true;
}

void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      force_ += f;
      break;
    case ForceMode::Acceleration:
      acceleration_ += f;
      break;
    case ForceMode::Impulse:
      // Takes effect on velocity at once: an impulse of 10 on a mass of 2 adds 5 m/s. The
      // continuous modes above accumulate instead.
      velocity_ += f / mass_;
      break;
    case ForceMode::VelocityChange:
      velocity_ += f;
      break;
  }
  proxy_->wake = true;
}

void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      torque_ += t;
      break;
    case ForceMode::Acceleration:
      angularAcceleration_ += t;
      break;
    case ForceMode::Impulse:
      // Accumulated, unlike the linear impulse, because turning it into angular velocity takes the
      // inertia, which this class does not store.
      angularImpulse_ += t;
      break;
    case ForceMode::VelocityChange:
      angularVelocity_ += t;
      break;
  }
  proxy_->wake = true;
}

void Rigidbody::AddRelativeForce(const Vector3& f, ForceMode mode) {
  AddForce(transform().rotation() * f, mode);
}

void Rigidbody::AddRelativeTorque(const Vector3& t, ForceMode mode) {
  AddTorque(transform().rotation() * t, mode);
}

void Rigidbody::MovePosition(const Vector3& p) {
  transform().SetPosition(p);
  proxy_->wake = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  transform().SetRotation(q);
  proxy_->wake = true;
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }

bool Rigidbody::IsSleeping() const {
  // A pending wake request already counts as awake, even if Bullet still has the body marked as
  // sleeping.
  return proxy_->inBullet && !proxy_->wake && proxy_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() { proxy_->wake = true; }

}  // namespace sc
