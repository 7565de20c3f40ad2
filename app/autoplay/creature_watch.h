#pragma once
// What the bot sees of the hunted creatures: where each one stands, how it moves (from its
// positions over the last frames), whether it is calm or coming at the player, and which of its
// parts can be hit now (the colliders that are switched on: the body and head, or under the
// x-ray view the organ, or a weak point once it shows).
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace sc {
class Collider;
}
namespace game {
class DinoBehaviourHandler;
}

namespace autoplay {

enum class PartKind { Body, Head, Organ, WeakPoint };

struct Part {
  sc::Ref<sc::Collider> collider;
  PartKind kind = PartKind::Body;
  sc::Vector3 centre{0.0f};
  float radius = 0.0f;  // a conservative size: the smallest half-extent of its box
  float volume = 0.0f;
};

struct CreatureView {
  sc::Ref<game::DinoBehaviourHandler> creature;
  sc::Vector3 centre{0.0f};    // middle of its body (the box around its parts)
  sc::Vector3 velocity{0.0f};  // smoothed, metres per second
  float distance = 0.0f;       // from the player's eye
  float closingSpeed = 0.0f;   // how fast the distance shrinks (positive: coming closer)
  bool flying = false;
  bool hittable = false;       // some part can be hit now
  std::vector<sc::Ref<sc::Collider>> colliders;  // every collider of the creature, on or off

  // The parts that can be hit now (worked out on first use in a frame).
  const std::vector<Part>& parts() const;
  bool calm() const;
  // Seconds until it reaches the player at its closing speed, or a large number.
  float secondsToReach() const;
  // The part of a kind to aim at (null when none can be hit).
  const Part* Best(PartKind kind) const;
  // As Best, but when a hill or a tree hides that part from `eye`, the part of the kind in
  // sight nearest to it (a back above a crest); Best itself when none is in sight.
  const Part* BestInSight(PartKind kind, const sc::Vector3& eye) const;

 private:
  // The first thing a ray from `eye` to the part's middle meets is this creature.
  bool InSight(const sc::Vector3& eye, const Part& part) const;

  mutable bool partsKnown_ = false;
  mutable std::vector<Part> parts_;
};

class CreatureWatch {
 public:
  // Refreshes every live creature of the level seen from `eye`, after a frame of `dt` seconds.
  void Update(const std::vector<sc::Ref<game::DinoBehaviourHandler>>& roster, const sc::Vector3& eye, float dt);
  void Clear() { views_.clear(); }
  const std::vector<CreatureView>& views() const { return views_; }
  const CreatureView* Find(const game::DinoBehaviourHandler* creature) const;

 private:
  std::vector<CreatureView> views_;
};

// What kind of part a collider is, by its tag and node name.
PartKind KindOfCollider(const sc::Collider& collider);
// The parts among `colliders` that a ray can hit now.
std::vector<Part> HittableParts(const std::vector<sc::Ref<sc::Collider>>& colliders);
// The middle of the box around the collider nodes, switched on or not.
sc::Vector3 BodyCentre(const std::vector<sc::Ref<sc::Collider>>& colliders, const sc::Vector3& fallback);

// The chance a shot from `eye` along `forward`, spread uniformly over ±`spread` up and right per
// unit forward, lands on `creature` (on a part of `kind`; any part for Body): the share of an
// 8 × 8 grid of rays over that square that do. 0 unless the ray along `forward` itself meets the
// creature (which also keeps the cost down).
float SpreadHitFraction(const sc::Vector3& eye, const sc::Vector3& forward, const sc::Vector3& up,
                        const sc::Vector3& right, float spread, const game::DinoBehaviourHandler* creature,
                        PartKind kind);

}  // namespace autoplay
