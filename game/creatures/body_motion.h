#pragma once
// What the raptor and ankylosaurus controllers share: the layer-0 states read once per frame,
// the frame index of a 30-frame clip, the per-frame turn and translation, the ground ray and the
// slope goal and slide.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"
#include "engine/physics/raycast_hit.h"

namespace sc {
class Animator;
class Collider;
class Transform;
}  // namespace sc

namespace game::body {

// A state name's hash, as the Animator reports it.
constexpr uint32_t Id(std::string_view stateName) { return sc::AnimatorHash(stateName); }

struct PlayingStates {
  uint32_t current = 0, next = 0;  // 0: none (next only while blending)
  float t = 0.0f;                  // the current state's normalised time
  bool inTransition = false;

  static PlayingStates Of(const sc::Animator& animator);

  // The playing state or the one being blended into is one of these.
  template <class... H>
  bool Any(H... ids) const {
    return ((current == ids || next == ids) || ...);
  }
  template <class... H>
  bool Current(H... ids) const {
    return ((current == ids) || ...);
  }
  template <class... H>
  bool Next(H... ids) const {
    return ((next == ids) || ...);
  }
};

// Whether one of `ids` (zeros are unused slots) is current or next.
template <size_t N>
bool AnyOf(const PlayingStates& s, const std::array<uint32_t, N>& ids) {
  for (uint32_t id : ids)
    if (id != 0 && s.Any(id)) return true;
  return false;
}

// The frame (0..30) of a 30-frame clip at the current state's time; 0 while blending. Halves
// round to even.
float FrameIndex(const PlayingStates& s);

// Multiplies the body's rotation on the right by `degrees` about its own up axis.
void Yaw(sc::Transform& body, float degrees);
// Moves the body along its own axes (world units, its scale not applied).
void MoveLocal(sc::Transform& body, const sc::Vector3& delta);

// Looks bones up by path under the creature's root, logging each one that is missing.
class BoneFinder {
 public:
  BoneFinder(sc::Transform& root, std::string_view controller) : root_(root), controller_(controller) {}
  sc::Transform* operator()(const std::string& path);
  // The links of a chain under `path` (<link>0, <link>0/<link>1, ...) into `out`; `path` ends at
  // the last link.
  void Chain(std::string& path, std::string_view link, std::span<sc::Transform*> out);
  bool allFound() const { return allFound_; }

 private:
  sc::Transform& root_;
  std::string_view controller_;
  bool allFound_ = true;
};

// The animation runs this frame: its Animator is on and game time moves.
bool AnimationRuns(const sc::Animator& animator);

// A "Water" volume is a trigger whose object is named or tagged "Water". While the body stays in
// one the animation plays at 0.75 and `onwater` is set; leaving it restores speed 1.
void StayInWater(sc::Animator& animator, const sc::Collider& other, bool& onwater);
void LeaveWater(sc::Animator& animator, const sc::Collider& other, bool& onwater);

// Puts the body at a world pose in one move, and not at all when it already stands there (a move
// re-dirties every bone and collider below it).
void SetPose(sc::Transform& body, const sc::Vector3& position, const sc::Quaternion& rotation);

inline constexpr int kGroundLayer = 8;
// The ground under the body: a ray from 1 unit above it along its up axis, downward, unlimited,
// against layer 8 only.
bool CastGround(const sc::Transform& body, sc::RaycastHit& hit);
// The rotation with `normal` as up whose forward is the body's right × normal: the body lies on
// the slope keeping its heading.
sc::Quaternion SlopeGoal(const sc::Transform& body, const sc::Vector3& normal);
// Tilted past `threshold` degrees in pitch or roll, the body slides sideways or backward by
// frame time × its tilt / 5 and `ang` turns toward the downhill side by `turnLerp`.
void SlopeSlide(sc::Transform& body, float threshold, float turnLerp, float& ang);

}  // namespace game::body
