/*
 * Builds a frame-by-frame picture of the creatures a bot can shoot at. Update makes a new view for
 * each live creature on the roster, carrying the collider list and smoothed speeds over from the
 * creature's previous view, then replaces the old list in one go. A view sorts its colliders into
 * parts on first request and picks one to aim at, if need be testing with rays what the eye can
 * see. SpreadHitFraction works apart from the views and casts its rays straight into the physics
 * world.
 */
#include "app/autoplay/creature_watch.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/weapons/hit_classification.h"

namespace autoplay {
namespace {

constexpr float kCalmSpeed = 0.4f;     // metres per second
constexpr float kVelocityBlend = 0.25f;  // per frame
constexpr float kShotReach = 500.0f;

}  // namespace

// The name is tested for "WK_" only when the shot classifier answers None. Each classifier result
// other than Head and None becomes Organ, so a value added to that enum lands there too.
PartKind KindOfCollider(const sc::Collider& c) {
  const sc::GameObject& node = c.gameObject();
  switch (game::hits::ClassifySpecialShot(node.tag(), node.name())) {
    case game::hits::SpecialShot::Head: return PartKind::Head;
    case game::hits::SpecialShot::None: break;
    default: return PartKind::Organ;
  }
  return game::hits::Contains(node.name(), "WK_") ? PartKind::WeakPoint : PartKind::Body;
}

bool CreatureView::calm() const { return sc::math::Magnitude(velocity) < kCalmSpeed; }

float CreatureView::secondsToReach() const {
  // The threshold keeps a near-zero speed out of the division, and a creature moving away has a
  // negative speed and gets the maximum as well. At 30 m and 5 m/s the answer is 6 seconds.
  return closingSpeed > 0.2f ? distance / closingSpeed : std::numeric_limits<float>::max();
}

const std::vector<Part>& CreatureView::parts() const {
  // Nothing resets this flag within a view: the list is renewed because Update builds new views,
  // whose flag starts false.
  if (!partsKnown_) {
    parts_ = HittableParts(colliders);
    partsKnown_ = true;
  }
  return parts_;
}

const Part* CreatureView::Best(PartKind kind) const {
  const std::vector<Part>& parts = this->parts();
  // The part nearest the middle of all parts of the kind, weighted by their size: for the body,
  // the chest rather than a leg or the tail.
  sc::Vector3 middle(0.0f);
  float weight = 0.0f;
  for (const Part& p : parts)
    if (p.kind == kind) {
      // With volume 3 at x = 0 and volume 1 at x = 4 the middle is x = 1, so the larger part wins.
      middle += p.centre * p.volume;
      weight += p.volume;
    }
  // Zero weight means no part of the kind, or only parts with flat boxes. The first of those is
  // returned, which avoids dividing by zero.
  if (weight <= 0.0f) {
    for (const Part& p : parts)
      if (p.kind == kind) return &p;
    return nullptr;
  }
  middle /= weight;
  const Part* best = nullptr;
  float bestDistance = 0.0f;
  for (const Part& p : parts) {
    if (p.kind != kind) continue;
    const float d = sc::math::Distance(p.centre, middle);
    if (!best || d < bestDistance) {
      best = &p;
      bestDistance = d;
    }
  }
  return best;
}

const Part* CreatureView::BestInSight(PartKind kind, const sc::Vector3& eye) const {
  const Part* best = Best(kind);
  if (!best || InSight(eye, *best)) return best;
  const Part* seen = nullptr;
  float seenDistance = 0.0f;
  for (const Part& p : parts()) {
    if (p.kind != kind || &p == best) continue;
    const float d = sc::math::Distance(p.centre, best->centre);
    // The distance is compared first, so a ray is cast only for a part that would replace the
    // current choice.
    if ((!seen || d < seenDistance) && InSight(eye, p)) {
      seen = &p;
      seenDistance = d;
    }
  }
  return seen ? seen : best;
}

bool CreatureView::InSight(const sc::Vector3& eye, const Part& part) const {
  const sc::Vector3 toward = part.centre - eye;
  const float distance = sc::math::Magnitude(toward);
  if (distance <= 0.0f) return true;
  sc::RaycastHit hit;
  // The ray runs past the box's centre, since the collider's surface may lie behind it: 50 m away
  // with radius 0.5 gives a ray of 51.5.
  if (!sc::Physics::Raycast(eye, toward / distance, distance + part.radius + 1.0f, hit) || !hit.collider) return false;
  // Any collider of the same creature will do, so a chest behind its own leg counts as in sight.
  return game::hits::CreatureOf(hit.collider) == creature.get();
}

namespace {
bool CanBeHit(const sc::Collider& c) { return c.enabled() && !c.isTrigger() && c.gameObject().activeInHierarchy(); }
}  // namespace

std::vector<Part> HittableParts(const std::vector<sc::Ref<sc::Collider>>& colliders) {
  std::vector<Part> out;
  for (const auto& ref : colliders) {
    sc::Collider* c = ref.get();
    if (!c || !CanBeHit(*c)) continue;
    const sc::Bounds b = c->bounds();
    Part p;
    p.collider = c;
    p.kind = KindOfCollider(*c);
    p.centre = b.center;
    p.radius = std::min({b.extents.x, b.extents.y, b.extents.z});
    // The product of half-extents is an eighth of the box's volume, which is enough for a relative
    // weight.
    p.volume = b.extents.x * b.extents.y * b.extents.z;
    out.push_back(p);
  }
  return out;
}

sc::Vector3 BodyCentre(const std::vector<sc::Ref<sc::Collider>>& colliders, const sc::Vector3& fallback) {
  // The box starts inside out, so the first position sets both corners. Colliders that are
  // switched off count too: otherwise the centre would jump as parts toggle, and Update would read
  // that as movement.
  sc::Vector3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  bool any = false;
  for (const auto& ref : colliders) {
    const sc::Collider* c = ref.get();
    if (!c) continue;
    const sc::Vector3 p = c->transform().position();
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
    any = true;
  }
  return any ? (lo + hi) * 0.5f : fallback;
}

void CreatureWatch::Update(const std::vector<sc::Ref<game::DinoBehaviourHandler>>& roster, const sc::Vector3& eye,
                           float dt) {
  std::vector<CreatureView> next;
  for (const auto& ref : roster) {
    game::DinoBehaviourHandler* c = ref.get();
    // A creature skipped here loses its history. If it returns, its colliders are collected again
    // and its speeds start from zero.
    if (!c || c->mf_HealthVal <= 0.0f || !c->gameObject().activeInHierarchy()) continue;
    CreatureView v;
    v.creature = c;
    v.flying = c->Is_FlyingDino;
    // This points into views_, which must stay untouched until the loop ends; hence the separate
    // list.
    const CreatureView* before = Find(c);
    // The collider list is taken once; which of them can be hit is read every frame.
    if (before) {
      v.colliders = before->colliders;
    } else {
      for (sc::Collider* col : c->GetComponentsInChildren<sc::Collider>(true)) v.colliders.emplace_back(col);
    }
    for (const auto& col : v.colliders) v.hittable |= col && CanBeHit(*col);
    v.centre = BodyCentre(v.colliders, c->transform().position());
    v.distance = sc::math::Distance(eye, v.centre);
    // On a first sighting, or when dt is 0, both speeds keep their zero defaults and calm() is
    // true.
    if (before && dt > 0.0f) {
      const sc::Vector3 seen = (v.centre - before->centre) / dt;
      // Each frame closes a quarter of the gap: from rest, a steady 4 m/s reads 1, then 1.75, then
      // 2.31.
      v.velocity = before->velocity + (seen - before->velocity) * kVelocityBlend;
      // The eye's own movement counts here, unlike in the velocity.
      const float closing = (before->distance - v.distance) / dt;
      v.closingSpeed = before->closingSpeed + (closing - before->closingSpeed) * kVelocityBlend;
    }
    next.push_back(std::move(v));
  }
  // Pointers from Find, Best or parts() on the old views end here.
  views_ = std::move(next);
}

float SpreadHitFraction(const sc::Vector3& eye, const sc::Vector3& fwd, const sc::Vector3& up, const sc::Vector3& right,
                        float s, const game::DinoBehaviourHandler* creature, PartKind kind) {
  sc::RaycastHit centre;
  if (!creature || !sc::Physics::Raycast(eye, fwd, kShotReach, centre) || !centre.collider ||
      game::hits::CreatureOf(centre.collider) != creature)
    return 0.0f;
  // The middles of the grid's cells: an even grid puts no ray on the middle itself, which would
  // overrate a small target the cross-hair sits on.
  static constexpr int kCells = 8;
  int hits = 0;
  for (int i = 0; i < kCells; ++i)
    for (int j = 0; j < kCells; ++j) {
      // Offsets run from -0.875 to 0.875 in steps of 0.25, so the nearest to the middle are
      // ±0.125.
      const float a = (2.0f * static_cast<float>(i) + 1.0f) / kCells - 1.0f;
      const float b = (2.0f * static_cast<float>(j) + 1.0f) / kCells - 1.0f;
      sc::RaycastHit h;
      const sc::Vector3 dir = sc::math::Normalize(fwd + up * (a * s) + right * (b * s));
      if (!sc::Physics::Raycast(eye, dir, kShotReach, h) || !h.collider) continue;
      if (game::hits::CreatureOf(h.collider) != creature) continue;
      if (kind == PartKind::Body || KindOfCollider(*h.collider) == kind) ++hits;
    }
  // Misses stay in the divisor: 16 hits of 64 give 0.25.
  return static_cast<float>(hits) / static_cast<float>(kCells * kCells);
}

const CreatureView* CreatureWatch::Find(const game::DinoBehaviourHandler* creature) const {
  for (const CreatureView& v : views_)
    if (v.creature.get() == creature) return &v;
  return nullptr;
}

}  // namespace autoplay
