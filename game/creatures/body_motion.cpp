/*
 * Per-frame building blocks for the body controllers, keeping no state between calls: results such
 * as `ang` and `onwater` live in the caller and are passed by reference. A snapshot of animation
 * layer 0 feeds the state tests and FrameIndex. The movement helpers write the transform only when
 * something would change. CastGround supplies the hit whose normal SlopeGoal turns into a
 * rotation, and SlopeSlide works from the tilt the body already has.
 */
#include "game/creatures/body_motion.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"

namespace game::body {

namespace math = sc::math;

PlayingStates PlayingStates::Of(const sc::Animator& animator) {
  PlayingStates s;
  const sc::AnimatorStateInfo current = animator.GetCurrentAnimatorStateInfo(0);
  s.current = current.shortNameHash;
  s.t = current.normalizedTime;
  s.inTransition = animator.IsInTransition(0);
  // Outside a blend `next` stays 0, so state tests see only the current state.
  if (s.inTransition) s.next = animator.GetNextAnimatorStateInfo(0).shortNameHash;
  return s;
}

float FrameIndex(const PlayingStates& s) {
  // The whole part of the time counts finished loops and is dropped: 2.5 gives 0.5, so frame 15.
  // Late in a loop 0.99 gives 29.7, which rounds to 30, not 0.
  const float fraction = s.inTransition ? 0.0f : s.t - std::floor(s.t);
  return std::nearbyint(fraction * 30.0f);
}

namespace {

bool IsWater(const sc::Collider& other) {
  const sc::GameObject& go = other.gameObject();
  return go.name() == "Water" || go.tag() == "Water";
}

}  // namespace

sc::Transform* BoneFinder::operator()(const std::string& path) {
  sc::Transform* t = root_.Find(path);
  if (!t) {
    sc::Log::Error("{}: no bone '{}' under '{}'", controller_, path, sc::PrintableForLog(root_.gameObject().name()));
    allFound_ = false;
  }
  return t;
}

void BoneFinder::Chain(std::string& path, std::string_view link, std::span<sc::Transform*> out) {
  for (size_t i = 0; i < out.size(); ++i) {
    path += "/";
    path += link;
    path += std::to_string(i);
    // A missing bone leaves null in its slot and the loop goes on, so check allFound before using
    // the chain.
    out[i] = (*this)(path);
  }
}

bool AnimationRuns(const sc::Animator& animator) {
  return animator.isActiveAndEnabled() && sc::Time::deltaTime > 0.0f;
}

void StayInWater(sc::Animator& animator, const sc::Collider& other, bool& onwater) {
  if (!IsWater(other)) return;
  animator.SetSpeed(0.75f);
  onwater = true;
}

void LeaveWater(sc::Animator& animator, const sc::Collider& other, bool& onwater) {
  if (!IsWater(other)) return;
  animator.SetSpeed(1.0f);
  onwater = false;
}

void Yaw(sc::Transform& body, float degrees) {
  if (degrees != 0.0f) body.Rotate(math::kUp, degrees);
}

void MoveLocal(sc::Transform& body, const sc::Vector3& delta) {
  if (delta != sc::Vector3(0.0f)) body.Translate(delta);
}

void SetPose(sc::Transform& body, const sc::Vector3& position, const sc::Quaternion& rotation) {
  if (body.position() == position && body.rotation() == rotation) return;
  body.SetPositionAndRotation(position, rotation);
}

bool CastGround(const sc::Transform& body, sc::RaycastHit& hit) {
  // Starting one unit up lets a body resting on the surface, or sunk slightly into it, still hit
  // it from above.
  const sc::Vector3 up = body.up();
  return sc::Physics::Raycast(body.position() + up, -up, math::kInfinity, hit, sc::LayerMask::Of(kGroundLayer));
}

sc::Quaternion SlopeGoal(const sc::Transform& body, const sc::Vector3& normal) {
  // On flat ground right (1,0,0) × normal (0,1,0) gives (0,0,1), the forward the body already had.
  return math::LookRotation(math::Cross(body.right(), normal), normal);
}

void SlopeSlide(sc::Transform& body, float threshold, float turnLerp, float& ang) {
  const sc::Vector3 e = body.eulerAngles();
  // Euler angles run 0 to 360, so DeltaAngle makes them signed, with the sign opposite to the
  // tilt: 340 becomes 20, and 20 becomes -20.
  const float px = math::DeltaAngle(e.x, 0.0f), pz = math::DeltaAngle(e.z, 0.0f);
  if (std::abs(px) <= threshold && std::abs(pz) <= threshold) return;
  const float dt = sc::Time::deltaTime;
  // A roll of 340° gives pz 20, so a 0.02 s frame slides the body 0.08 units along its x axis and
  // pulls `ang` toward 2.
  const float x = dt * pz / 5.0f;
  body.Translate({x, 0.0f, dt * px / -5.0f});
  ang = math::Lerp(ang, x > 0.0f ? 2.0f : -2.0f, turnLerp);
}

}  // namespace game::body
