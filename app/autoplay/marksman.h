#pragma once
// The hunting itself, once the mission is in play: pick the creature that matters most (a
// charger about to strike; else the one soonest to end the mission: a flier, a charger by its
// distance, a runner by how far it is from getting away; then any on the move; then the nearest
// calm one), pick where to hit it (the head of a calm creature when the rifle is accurate enough
// for it, else the chest; the organ under the x-ray view; a weak point once it shows; the part in
// sight when a crest or a tree hides that one), drag the view onto it with a little lead for a
// moving target, zoom in with the slider, and press the fire button when the chance of a hit is
// good, or the best the rifle will give.
#include <map>
#include <string>

#include "app/autoplay/creature_watch.h"
#include "app/autoplay/look_drag.h"

namespace sc {
class Camera;
class Transform;
}  // namespace sc

namespace autoplay {

struct BotContext;

class Marksman {
 public:
  explicit Marksman(BotContext& ctx);

  void Reset();
  // One frame of play (the mission is in GamePlay, the clock runs, no bullet in flight).
  void Tick(float dt);
  // Lifts the fingers (a pause, a popup, the bullet camera).
  void Release();
  const std::string& doing() const { return doing_; }
  int shotsFired() const { return shots_; }

 private:
  struct Aim {
    sc::Vector3 point{0.0f};
    PartKind kind = PartKind::Body;
    bool wakeUp = false;  // nothing can be hit yet: a shot near it makes the weak points show
    bool preAim = false;  // x-ray level, view off: follow the body until the organs show
  };
  void ChooseTarget();
  bool Candidate(const CreatureView& v) const;
  bool ChooseAim(const CreatureView& v, const sc::Vector3& eye, Aim& out) const;
  bool ZoomIfNeeded(float distance);
  bool UseXRay(const ViewAngles& error);
  // The chance a shot now hits the target on the part kind wanted (any part for a body aim),
  // from a grid of rays over the rifle's spread; 0 unless the cross-hair itself is on it. `dt`:
  // the frame time (the shot leaves in the next frame).
  float HitFraction(const sc::Camera& cam, const Aim& aim, float dt) const;
  bool CentreBlocked(const sc::Camera& cam) const;
  void TryFire(const sc::Camera& cam, const Aim& aim, const ViewAngles& error, float dt);

  BotContext& ctx_;
  LookDrag look_;
  CreatureWatch watch_;
  std::string doing_;

  sc::Ref<game::DinoBehaviourHandler> target_;
  std::map<const game::DinoBehaviourHandler*, double> skipUntil_;
  PartKind lastKind_ = PartKind::Body;
  ViewAngles lastTheta_;
  bool haveTheta_ = false;
  ViewAngles lastShown_;
  bool haveShown_ = false;
  ViewAngles omega_;      // how fast the aim point moves, degrees per second
  ViewAngles viewOmega_;  // how fast the view turns
  ViewAngles bias_;
  double alignedFor_ = 0.0;  // seconds the cross-hair has stayed close to the aim point
  double offFor_ = 0.0;      // seconds it has been off it since
  double blockedFor_ = 0.0;
  double headFor_ = 0.0;     // seconds spent trying for the head of this target
  double lastZoom_ = -10.0;
  double lastShot_ = -10.0;
  bool fireHeld_ = false;
  bool firedOnce_ = false;
  bool engaged_ = false;  // the target has been shot at
  int shots_ = 0;
};

}  // namespace autoplay
