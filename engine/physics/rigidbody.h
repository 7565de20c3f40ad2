#pragma once
// A rigid body. Dynamic bodies are moved by the physics step (gravity, forces, contacts) and their
// pose is written back to the transform after each step; kinematic bodies follow their transform.
// A dynamic body collides through the colliders on its own object (their centres set its centre
// of mass); colliders on child objects ride along with it but take no part in its contacts.
// A switched-off Rigidbody is treated as absent.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace sc {

namespace detail {
struct BodyProxy;
class PhysicsScene;
}  // namespace detail
class PhysicsWorld;

enum class ForceMode {
  Force,           // continuous force (N), applied over the next physics step
  Acceleration,    // continuous acceleration, ignores mass
  Impulse,         // instant change of momentum
  VelocityChange,  // instant change of velocity, ignores mass
};

// Freeze flags; position and rotation axes are world axes.
enum RigidbodyConstraints : uint32_t {
  kConstraintsNone = 0,
  kFreezePositionX = 1u << 1,
  kFreezePositionY = 1u << 2,
  kFreezePositionZ = 1u << 3,
  kFreezeRotationX = 1u << 4,
  kFreezeRotationY = 1u << 5,
  kFreezeRotationZ = 1u << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float m);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool on);
  // Linear drag: each step velocity *= 1 / (1 + drag * dt). Angular drag likewise.
  float drag() const { return drag_; }
  void SetDrag(float d) { drag_ = d < 0.0f ? 0.0f : d; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d) { angularDrag_ = d < 0.0f ? 0.0f : d; }

  uint32_t constraints() const { return constraints_; }
  void SetConstraints(uint32_t flags);
  bool freezeRotation() const { return (constraints_ & kFreezeRotation) == kFreezeRotation; }
  void SetFreezeRotation(bool on);

  // World velocity (m/s) and angular velocity (radians/s).
  Vector3 velocity() const { return velocity_; }
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(const Vector3& w);

  // World axes.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // The body's local axes (as it stands when called).
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  // Moves the body (and its transform) at once; a dynamic body keeps its velocity.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);
  Vector3 position() const;
  Quaternion rotation() const;

  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

  // Whether the physics step moves this body.
  bool isDynamic() const { return !isKinematic_ && isActiveAndEnabled(); }

 private:
  friend class PhysicsWorld;
  friend class detail::PhysicsScene;
  void Changed(bool wake);
  void AttachmentChanged();
  void MassOrShapeChanged();
  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  uint32_t constraints_ = kConstraintsNone;
  Vector3 velocity_{0.0f};
  Vector3 angularVelocity_{0.0f};
  // Accumulated until the next physics step.
  Vector3 force_{0.0f};
  Vector3 acceleration_{0.0f};
  Vector3 torque_{0.0f};
  Vector3 angularAcceleration_{0.0f};
  Vector3 angularImpulse_{0.0f};
  std::unique_ptr<detail::BodyProxy> proxy_;
};

}  // namespace sc
