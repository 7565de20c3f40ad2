#pragma once
// A capsule body moved only by Move(): it slides along walls and the ground, steps up ledges up to
// `stepOffset`, stands on slopes up to `slopeLimit` and reports whether it ended on the ground.
// It is also an upright capsule collider (ray casts, triggers; dynamic bodies bounce off it).
#include <cstdint>

#include "engine/physics/collider.h"

namespace sc {

enum CollisionFlags : uint32_t {
  kCollisionNone = 0,
  kCollisionSides = 1u << 0,
  kCollisionAbove = 1u << 1,
  kCollisionBelow = 1u << 2,
};

class CharacterController : public Collider {
 public:
  CharacterController() = default;
  CharacterController(float radius, float height, const Vector3& center = Vector3(0.0f))
      : center_(center), radius_(radius), height_(height) {}

  const Vector3& center() const { return center_; }
  float radius() const { return radius_; }
  float height() const { return height_; }  // full length, caps included
  void SetCenter(const Vector3& c);
  void SetRadius(float r);
  void SetHeight(float h);
  float slopeLimit() const { return slopeLimit_; }  // degrees
  void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
  float stepOffset() const { return stepOffset_; }
  void SetStepOffset(float s) { stepOffset_ = s < 0.0f ? 0.0f : s; }
  float skinWidth() const { return skinWidth_; }
  void SetSkinWidth(float s) { skinWidth_ = s < 0.001f ? 0.001f : s; }

  // Moves by `motion` (world units), colliding with every non-trigger collider but itself.
  // Does nothing while switched off. Returns where it touched something.
  uint32_t Move(const Vector3& motion);
  bool isGrounded() const { return grounded_; }
  uint32_t collisionFlags() const { return flags_; }
  // Movement of the last Move divided by the frame time.
  Vector3 velocity() const { return velocity_; }

  Vector3 ClosestPoint(const Vector3& position) const override;
  Kind kind() const override { return Kind::Character; }

 protected:
  btCollisionShape* CreateShape(const Vector3& scale, Vector3& localOrigin) const override;

 private:
  Vector3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float slopeLimit_ = 45.0f;
  float stepOffset_ = 0.3f;
  float skinWidth_ = 0.02f;
  bool grounded_ = false;
  uint32_t flags_ = kCollisionNone;
  Vector3 velocity_{0.0f};
};

}  // namespace sc
