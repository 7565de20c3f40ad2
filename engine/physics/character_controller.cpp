/*
 * Moves an upright capsule by swept casts instead of simulated forces. Move first pushes the
 * capsule out of overlaps, then sweeps a copy of its centre up, across and down, and at the end
 * adds the net displacement to the transform. CapsuleMover runs each sweep and keeps the skin gap,
 * while Scaled gives Move, CreateShape and ClosestPoint the same dimensions. The grounded state
 * left by one Move decides whether the next may step up, and scene.Sync follows each transform
 * change so that later queries see it.
 */
#include "engine/physics/character_controller.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/physics_scene.h"
#include "engine/physics/detail/shape_math.h"
#include "engine/physics/physics_world.h"

namespace sc {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;

struct Capsule {
  float radius;
  float height;  // full length
};

// Height is raised to at least the diameter so that the segment handed to Bullet, height - 2 *
// radius, cannot be negative: radius 0.5 and height 0.6 at scale 1 become height 1, a sphere.
Capsule Scaled(float radius, float height, const Vector3& scale) {
  const Vector3 s = glm::abs(scale);
  const float r = std::max(std::fabs(radius) * std::max(s.x, s.z), 1e-3f);
  return {r, std::max(std::fabs(height) * s.y, 2.0f * r)};
}

// Moves a capsule centre through the world by collide-and-slide.
class CapsuleMover {
 public:
  CapsuleMover(detail::PhysicsScene& scene, const Collider& self, const Capsule& c, float skin)
      : scene_(scene), self_(self), shape_(c.radius, c.height - 2.0f * c.radius), skin_(skin) {}

  struct Step {
    float moved;  // distance covered
    bool hit;
    Vector3 normal;
  };

  // Straight move of `center` by `delta`, stopping `skin` short of the first surface.
  Step Cast(Vector3& center, const Vector3& delta) {
    const float len = glm::length(delta);
    // Too short to sweep; this also keeps len from being zero in the division below.
    if (len < 1e-7f) return {0.0f, false, Vector3(0.0f)};
    const btTransform from = detail::ToBt(center, math::kIdentity);
    const btTransform to = detail::ToBt(center + delta, math::kIdentity);
    const detail::SweepResult r = scene_.Sweep(shape_, from, to, &self_);
    if (!r.hit) {
      center += delta;
      return {len, false, Vector3(0.0f)};
    }
    // The gap is taken along the motion: len 1, a hit at fraction 0.5 and skin 0.02 move 0.48. A
    // surface nearer than the skin gives 0 rather than a step backwards.
    const float moved = std::max(0.0f, r.fraction * len - skin_);
    center += delta * (moved / len);
    return {moved, true, r.normal};
  }

  // Probes `distance` straight down without moving.
  Step Probe(const Vector3& center, float distance) {
    Vector3 c = center;
    return Cast(c, Vector3(0.0f, -distance, 0.0f));
  }

 private:
  detail::PhysicsScene& scene_;
  const Collider& self_;
  btCapsuleShape shape_;
  float skin_;
};

// Horizontal unit direction of n, or zero when n is vertical and has none; a zero result makes the
// slide in Move subtract nothing.
Vector3 Flatten(const Vector3& n) {
  const Vector3 h(n.x, 0.0f, n.z);
  const float len = glm::length(h);
  return len > 1e-6f ? h / len : Vector3(0.0f);
}

}  // namespace

void CharacterController::SetCenter(const Vector3& c) {
  center_ = c;
  ShapeChanged();
}

void CharacterController::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void CharacterController::SetHeight(float h) {
  height_ = h;
  ShapeChanged();
}

btCollisionShape* CharacterController::CreateShape(const Vector3& scale,
                                                   Vector3& localOrigin) const {
  localOrigin = center_;
  const Capsule c = Scaled(radius_, height_, scale);
  return new btCapsuleShape(c.radius, c.height - 2.0f * c.radius);
}

Vector3 CharacterController::ClosestPoint(const Vector3& position) const {
  const Transform& t = transform();
  const Capsule c = Scaled(radius_, height_, t.lossyScale());
  const Vector3 mid = t.TransformPoint(center_);
  const Vector3 half(0.0f, 0.5f * c.height - c.radius, 0.0f);
  return detail::ClosestOnCapsule(position, mid - half, mid + half, c.radius);
}

uint32_t CharacterController::Move(const Vector3& motion) {
  PhysicsWorld* pw = physics();
  if (!isActiveAndEnabled() || !pw) return kCollisionNone;
  detail::PhysicsScene& scene = pw->scene();
  Transform& t = transform();
  scene.Sync();
  // Taken before the push out of overlaps, so velocity_ includes that push.
  const Vector3 startPosition = t.position();

  // Out of anything the controller was placed into (or that moved into it).
  for (int i = 0; i < kDepenetrationIterations; ++i) {
    const Vector3 push = scene.Depenetration(*this);
    // This compares the squared length, so a push shorter than 1e-5 counts as free.
    if (glm::dot(push, push) < 1e-10f) break;
    // The extra half skin leaves a small gap, so the next pass does not find the same contact
    // again.
    t.SetPosition(t.position() + push + math::Normalize(push) * (0.5f * skinWidth_));
    scene.Sync();
  }

  const Capsule cap = Scaled(radius_, height_, t.lossyScale());
  CapsuleMover mover(scene, *this, cap, skinWidth_);
  // The cosine falls as a slope gets steeper, so ground is walkable when normal.y > cosLimit; 45
  // degrees gives about 0.707.
  const float cosLimit = std::cos(slopeLimit_ * math::kDeg2Rad);
  Vector3 c = t.TransformPoint(center_);
  const Vector3 start = c;
  uint32_t flags = kCollisionNone;

  const Vector3 horizontal(motion.x, 0.0f, motion.z);
  const bool walking = glm::length(horizontal) > 1e-6f;
  const float rise = std::max(motion.y, 0.0f);
  const float fall = std::max(-motion.y, 0.0f);

  // 1. Up: the upward part of the motion, plus the step height when walking on the ground.
  const float step =
      grounded_ && walking && motion.y <= 0.0f ? std::min(stepOffset_, cap.height) : 0.0f;
  // Height gained beyond the requested rise. The down phase takes it back; otherwise each step
  // would leave the controller in the air.
  float stepped = 0.0f;
  if (rise + step > 0.0f) {
    const CapsuleMover::Step up = mover.Cast(c, Vector3(0.0f, rise + step, 0.0f));
    // Only a blocked rise counts as touching above; a ceiling that merely cuts the step short does
    // not.
    if (up.hit && up.moved < rise) flags |= kCollisionAbove;
    stepped = std::max(0.0f, up.moved - rise);
  }

  // 2. Across: slide along what stops the horizontal motion. Steep surfaces act as upright walls.
  Vector3 remaining = horizontal;
  // Each pass drops the part already travelled and turns the rest along the surface hit. The limit
  // ends the loop in corners where walls keep redirecting the motion.
  for (int i = 0; i < kSlideIterations && glm::length(remaining) > 1e-6f; ++i) {
    const float len = glm::length(remaining);
    const CapsuleMover::Step s = mover.Cast(c, remaining);
    if (!s.hit) break;
    remaining *= 1.0f - s.moved / len;
    Vector3 n = s.normal;
    if (n.y <= cosLimit) {
      flags |= kCollisionSides;
      // With its full normal, a steep surface would turn horizontal motion into climbing.
      n = Flatten(n);
    }
    // A walkable slope keeps its full normal here, so the rest of the motion follows it uphill.
    remaining -= n * glm::dot(remaining, n);
  }

  // 3. Down: the downward part of the motion and the step taken, then a short probe so a
  // controller resting a skin width above the ground still counts as grounded.
  Vector3 down(0.0f, -(fall + stepped), 0.0f);
  for (int i = 0; i < kSlideIterations && glm::length(down) > 1e-6f; ++i) {
    const float len = glm::length(down);
    const CapsuleMover::Step s = mover.Cast(c, down);
    if (!s.hit) break;
    if (s.normal.y > cosLimit) {
      flags |= kCollisionBelow;
      down = Vector3(0.0f);
      break;
    }
    if (s.normal.y < -0.1f) {
      flags |= kCollisionAbove;
    } else {
      flags |= kCollisionSides;
    }
    // Too steep to stand on: slide down along it.
    down *= 1.0f - s.moved / len;
    // Removes the part pointing into the surface: (0, -1, 0) against normal (0.8, 0.6, 0) becomes
    // (0.48, -0.64, 0).
    down -= s.normal * glm::dot(down, s.normal);
    if (down.y > 0.0f) break;
  }
  // Skipped while moving up, so that a jump is not pulled back to the floor.
  if (!(flags & kCollisionBelow) && motion.y <= 0.0f) {
    const CapsuleMover::Step probe = mover.Probe(c, 2.0f * skinWidth_);
    if (probe.hit && probe.normal.y > cosLimit) {
      flags |= kCollisionBelow;
      // Closes what exceeds the skin gap: with skin 0.02 and flat ground 0.03 below, the probe
      // moves 0.01.
      c.y -= probe.moved;
    }
  }

  // c is the capsule's centre, not the object's origin, so only its displacement is applied.
  t.SetPosition(t.position() + (c - start));
  scene.Sync();
  grounded_ = (flags & kCollisionBelow) != 0;
  flags_ = flags;
  velocity_ =
      Time::deltaTime > 0.0f ? (t.position() - startPosition) / Time::deltaTime : Vector3(0.0f);
  return flags;
}

}  // namespace sc
