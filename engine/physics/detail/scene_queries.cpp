// Ray casts, overlap tests and the sweeps of the character controller.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/physics_scene.h"
#include "engine/physics/detail/ray_shapes.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/terrain_collider.h"

namespace sc::detail {
namespace {

// Layer and trigger filter shared by the queries.
struct QueryFilter {
  uint32_t mask;
  bool hitTriggers;
  const GameObject* skipObject = nullptr;

  bool Accept(const btBroadphaseProxy* proxy) const {
    return Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  // A handle without a collider stands for a rigid body: the layer tested is that of the body's
  // own object, not of its child colliders, and the trigger test does not apply.
  bool Accept(const btCollisionObject* o) const {
    const auto* h = static_cast<const PhysicsHandle*>(o->getUserPointer());
    if (!h) return false;
    const GameObject* obj;
    if (h->collider) {
      if (!hitTriggers && h->collider->isTrigger()) return false;
      obj = &h->collider->gameObject();
    } else {
      obj = &h->body->owner->gameObject();
    }
    if (obj == skipObject) return false;
    const int layer = obj->layer();
    // The range check comes before the shift because shifting a 32-bit value by 32 or more is
    // undefined. With mask 4, layer 2 gives 4 >> 2 = 1 and passes, while layer 1 gives 2, whose
    // low bit is 0.
    return layer >= 0 && layer < 32 && (mask >> layer) & 1u;
  }
};

// Casts one segment against the colliders the broadphase hands it: boxes, spheres and capsules
// exactly, meshes through Bullet's triangle casts; terrain is cast beforehand by its own cell walk
// (TestTerrain). Fractions are along the segment.
class RayQuery : public btBroadphaseRayCallback {
 public:
  struct Hit {
    Collider* collider;
    float fraction;
    btVector3 normal;
  };

  RayQuery(const btVector3& from, const btVector3& to, const QueryFilter& filter, bool collectAll)
      : filter_(filter), from_(from), to_(to), all_(collectAll) {}

  // Broadphase stepping for the part of the segment up to `upTo`.
  void Prepare(float upTo) {
    // The segment must have some length, since its direction is divided by it.
    btVector3 dir = to_ - from_;
    const btScalar len = dir.length();
    dir /= len;
    for (int a = 0; a < 3; ++a) {
      // An axis the ray does not move along gets a huge inverse in place of a division by zero.
      m_rayDirectionInverse[a] = dir[a] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : 1 / dir[a];
      m_signs[a] = m_rayDirectionInverse[a] < 0;
    }
    // The direction has unit length here, so the limit is a distance and not a fraction: a segment
    // of length 20 with upTo 0.25 is walked for 5 units.
    m_lambda_max = len * upTo;
  }
  btVector3 PointAt(float f) const { return from_ + (to_ - from_) * f; }

  bool process(const btBroadphaseProxy* proxy) override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Accept also turns away objects without a handle, so the code below and TestObject can use
    // the handle without a null check.
    if (!filter_.Accept(o)) return true;
    const auto* h = static_cast<const PhysicsHandle*>(o->getUserPointer());
    if (h->collider && h->collider->kind() == Collider::Kind::Terrain) return true;  // cast first
    TestObject(o);
    return true;
  }

  void TestObject(const btCollisionObject* o) {
    const auto* h = static_cast<const PhysicsHandle*>(o->getUserPointer());
    if (h->collider) {
      TestShape(h->collider, o, o->getCollisionShape(), o->getWorldTransform());
      return;
    }
    const btCompoundShape* compound = h->body->compound.get();
    const auto& kids = h->body->children;
    // A body that currently carries another shape than its compound has no child colliders to
    // test.
    if (o->getCollisionShape() != compound) return;
    // Child shape i belongs to children[i], so both lists must keep the same order; the second
    // bound guards against a list that is shorter.
    for (int i = 0; i < compound->getNumChildShapes() && i < static_cast<int>(kids.size()); ++i)
      TestShape(kids[i]->owner, o, compound->getChildShape(i),
                o->getWorldTransform() * compound->getChildTransform(i));
  }

  void TestTerrain(const TerrainCollider& terrain) {
    float f;
    Vector3 n;
    // When only the nearest hit is wanted, the search stops at the best fraction so far; when
    // collecting all, the whole segment stays open.
    const float maxS = all_ || !hasBest ? 1.0f : best.fraction;
    if (terrain.Raycast(FromBt(from_), FromBt(to_), maxS, f, n))
      Report(const_cast<TerrainCollider*>(&terrain), f, ToBt(n));
  }

  // With collectAll set, only hits is filled and hasBest stays false. Otherwise best holds the
  // nearest hit and hits stays empty. On equal fractions the hit reported first is kept.
  bool hasBest = false;
  Hit best{nullptr, 1.0f, btVector3(0, 0, 0)};
  std::vector<Hit> hits;

 private:
  void Report(Collider* c, float f, const btVector3& n) {
    if (all_) {
      hits.push_back({c, f, n});
    } else if (!hasBest || f < best.fraction) {
      hasBest = true;
      best = {c, f, n};
    }
  }

  void TestShape(Collider* c, const btCollisionObject* o, const btCollisionShape* shape,
                 const btTransform& xf) {
    const float maxS = all_ || !hasBest ? 1.0f : best.fraction;
    const btMatrix3x3& basis = xf.getBasis();
    // A vector times a matrix multiplies by the transpose in Bullet, which for a pure rotation is
    // the inverse.
    const Vector3 lo = FromBt((from_ - xf.getOrigin()) * basis);  // into the shape's frame
    // Left unnormalised on purpose: it spans the whole segment, so the s that the ray tests return
    // is already the fraction Report expects. On a segment of length 40, s = 0.25 is a hit 10
    // units along.
    const Vector3 ld = FromBt((to_ - from_) * basis);
    float s = 0.0f;
    Vector3 n(0.0f);
    bool hit = false;
    switch (shape->getShapeType()) {
      case BOX_SHAPE_PROXYTYPE:
        // Bullet stores box half extents with the collision margin taken off; this call adds it
        // back to give the full size.
        hit = RayBox(lo, ld,
                     FromBt(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin()),
                     maxS, s, n);
        break;
      case SPHERE_SHAPE_PROXYTYPE:
        hit = RaySphere(lo, ld, Vector3(0.0f),
                        static_cast<const btSphereShape*>(shape)->getRadius(), maxS, s, n);
        break;
      case CAPSULE_SHAPE_PROXYTYPE: {
        const auto* cap = static_cast<const btCapsuleShape*>(shape);
        Vector3 axis(0.0f);
        // The half height covers only the straight part, and RayCapsule adds the round ends: half
        // height 1 with radius 0.5 reaches from -1.5 to 1.5 along the up axis.
        axis[cap->getUpAxis()] = cap->getHalfHeight();
        hit = RayCapsule(lo, ld, -axis, axis, cap->getRadius(), maxS, s, n);
        break;
      }
      default: {
        btCollisionWorld::ClosestRayResultCallback cb(from_, to_);
        // Starting from the current limit makes Bullet drop triangles that lie farther than the
        // best hit so far.
        cb.m_closestHitFraction = maxS;
        btTransform fromT(btQuaternion::getIdentity(), from_),
            toT(btQuaternion::getIdentity(), to_);
        btCollisionWorld::rayTestSingle(fromT, toT, const_cast<btCollisionObject*>(o), shape, xf,
                                        cb);
        // This branch reports for itself, as the callback works on the world segment and its
        // normal needs no turn by the basis.
        if (cb.hasHit() && cb.m_closestHitFraction < maxS)
          Report(c, cb.m_closestHitFraction, cb.m_hitNormalWorld);
        return;
      }
    }
    // The normal was found in the shape's frame and is turned back into world space here.
    if (hit) Report(c, s, basis * ToBt(n));
  }

  QueryFilter filter_;
  btVector3 from_, to_;
  bool all_;
};

// Gathers the contacts of one probe object together with the push that would free it from each.
// Every accepted contact adds an entry, so one collider can appear several times: OverlapSphere
// removes the repeats, Depenetration picks the deepest.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const PhysicsScene& scene, const QueryFilter& filter,
                   const btCollisionObject* probe)
      : scene_(scene), filter_(filter), probe_(probe) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Accept(proxy); }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // The probe may arrive as either side of the contact, and both the child index and the sign of
    // the push depend on which side it is.
    const bool probeFirst = w0->getCollisionObject() == probe_;
    const btCollisionObject* other =
        probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    const btScalar depth = cp.getDistance();
    // A positive distance is a gap between the shapes. Exactly zero still counts as touching.
    if (depth > 0) return 0;
    Collider* c = scene_.ColliderOf(other, probeFirst ? index1 : index0);
    if (!c) return 0;
    // Push that moves the probe out along this contact (the normal points from B to A).
    const btVector3 out = cp.m_normalWorldOnB * (probeFirst ? -depth : depth);
    // With distance -0.2 and normal (0, 1, 0), a probe on side A gets the push (0, 0.2, 0) and a
    // probe on side B gets (0, -0.2, 0).
    found.push_back({c, FromBt(out)});
    return 0;
  }

  struct Found {
    Collider* collider;
    Vector3 push;
  };
  std::vector<Found> found;

 private:
  const PhysicsScene& scene_;
  QueryFilter filter_;
  const btCollisionObject* probe_;
};

// Keeps the nearest blocking collider of a convex sweep. Triggers and everything on the game
// object of self are filtered out before Bullet tests them.
class ClosestSweep : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  // from and to must differ, because the direction between them is normalised; Sweep returns early
  // for moves too short for this.
  ClosestSweep(const PhysicsScene& scene, const btVector3& from, const btVector3& to,
               const Collider* self)
      : ClosestConvexResultCallback(from, to),
        scene_(scene),
        filter_{~0u, false, self ? &self->gameObject() : nullptr},
        direction_((to - from).normalized()) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Accept(proxy); }

  // Returning the unchanged closest fraction for an ignored surface leaves Bullet's search limit
  // as it was, so surfaces behind it can still be found.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                           bool normalInWorldSpace) override {
    const btVector3 n =
        normalInWorldSpace
            ? r.m_hitNormalLocal
            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // A surface the motion moves away from does not stop it.
    if (n.dot(direction_) >= -1e-4f) return m_closestHitFraction;
    // The index names the part of the object that was hit, or is -1 when Bullet passes no part
    // information.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = scene_.ColliderOf(r.m_hitCollisionObject, child);
    if (!c) return m_closestHitFraction;
    // This comparison has to come before the base call, which lowers m_closestHitFraction to the
    // new hit and would make it fail.
    if (r.m_hitFraction < m_closestHitFraction) collider = c;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }

  Collider* collider = nullptr;

 private:
  const PhysicsScene& scene_;
  QueryFilter filter_;
  btVector3 direction_;
};

RaycastHit MakeHit(Collider* c, const Vector3& point, const btVector3& normal, float distance) {
  RaycastHit h;
  h.point = point;
  h.normal = math::Normalize(FromBt(normal));
  h.distance = distance;
  h.collider = c;
  h.transform = &c->transform();
  h.rigidbody = c->attachedRigidbody();
  return h;
}

}  // namespace

// Cuts the ray to the broadphase bounds, grown by 1 on each side, and returns the stretch [t0, t1]
// inside them. dir must have unit length for these to be distances. From x = 0 along +x with an
// upper bound of 10, an endless ray ends at t1 = 11.
bool PhysicsScene::ClipRay(const Vector3& origin, const Vector3& dir, float maxDistance, float& t0,
                           float& t1) {
  btVector3 mn, mx;
  broadphase_->getBroadphaseAabb(mn, mx);
  const Vector3 lo = FromBt(mn) - Vector3(1.0f), hi = FromBt(mx) + Vector3(1.0f);
  t0 = 0.0f;
  t1 = maxDistance;
  for (int a = 0; a < 3; ++a) {
    // A ray parallel to these two faces never crosses them: it is either between them all along or
    // misses the box.
    if (std::fabs(dir[a]) < 1e-12f) {
      if (origin[a] < lo[a] || origin[a] > hi[a]) return false;
      continue;
    }
    float ta = (lo[a] - origin[a]) / dir[a], tb = (hi[a] - origin[a]) / dir[a];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  // An infinite maxDistance is fine as long as some axis has cut it to a finite length.
  return std::isfinite(t1);
}

bool PhysicsScene::CastSegment(const Vector3& origin, const Vector3& direction, float maxDistance,
                               uint32_t layers, RaySegment& seg) {
  const float len = glm::length(direction);
  // The comparisons are written negated so that a NaN length or distance is refused too.
  if (!(len > 1e-12f) || !(maxDistance > 0.0f) || colliders_.empty()) return false;
  // Sync has to run before ClipRay, which reads the bounds of the broadphase.
  Sync(layers, false);
  const Vector3 dir = direction / len;
  float enter = 0.0f;
  // enter serves only to refuse a ray with practically no length inside the bounds; it does not
  // move the start.
  if (!ClipRay(origin, dir, maxDistance, enter, seg.t1) || !(seg.t1 - enter > 1e-6f)) return false;
  // The segment starts at the origin even when that lies outside the world's bounds: a hit's
  // point then does not depend on where the farthest colliders stand.
  seg.t0 = 0.0f;
  // dir has unit length, so the segment is t1 long and a hit fraction f lies at distance t1 * f.
  seg.from = origin;
  seg.to = origin + dir * seg.t1;
  return true;
}

bool PhysicsScene::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           RaycastHit& hit, int mask, bool hitTriggers) {
  RaySegment seg;
  if (!CastSegment(origin, direction, maxDistance, uint32_t(mask), seg)) return false;
  const QueryFilter filter{uint32_t(mask), hitTriggers};
  RayQuery q(ToBt(seg.from), ToBt(seg.to), filter, false);
  // Terrain first: its hit shortens the ray the broadphase walks.
  for (ColliderProxy* p : terrains_)
    if (filter.Accept(&p->object)) q.TestTerrain(static_cast<const TerrainCollider&>(*p->owner));
  // Then the rest, unless the mask leaves nothing but terrain to meet.
  if (uint32_t(mask) & ShapeLayers()) {
    // The walk goes slightly past the terrain hit so that rounding cannot cut off a box right at
    // it: 0.5 becomes 0.500051. This lets no farther hit in, as Report still asks for a smaller
    // fraction than the best.
    const float upTo = q.hasBest ? std::min(1.0f, q.best.fraction * 1.0001f + 1e-6f) : 1.0f;
    q.Prepare(upTo);
    broadphase_->rayTest(ToBt(seg.from), q.PointAt(upTo), q);
  }
  if (!q.hasBest) return false;
  // On a segment 50 long, a fraction of 0.2 becomes a hit distance of 10.
  const float f = q.best.fraction;
  hit =
      MakeHit(q.best.collider, FromBt(q.PointAt(f)), q.best.normal, seg.t0 + (seg.t1 - seg.t0) * f);
  return true;
}

void PhysicsScene::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                              int mask, bool hitTriggers, std::vector<RaycastHit>& out) {
  // Cleared before the early return, so a refused ray leaves an empty list and not the last
  // results.
  out.clear();
  RaySegment seg;
  if (!CastSegment(origin, direction, maxDistance, uint32_t(mask), seg)) return;
  const QueryFilter filter{uint32_t(mask), hitTriggers};
  RayQuery q(ToBt(seg.from), ToBt(seg.to), filter, true);
  for (ColliderProxy* p : terrains_)
    if (filter.Accept(&p->object)) q.TestTerrain(static_cast<const TerrainCollider&>(*p->owner));
  if (uint32_t(mask) & ShapeLayers()) {
    q.Prepare(1.0f);
    broadphase_->rayTest(ToBt(seg.from), ToBt(seg.to), q);
  }
  // One hit per collider: its nearest.
  std::unordered_map<Collider*, size_t> nearest;
  std::vector<RayQuery::Hit> kept;
  for (const RayQuery::Hit& h : q.hits) {
    // Maps a collider to the slot its hit takes in kept. For a collider seen before, nothing is
    // inserted and the iterator gives the existing slot, where a nearer hit replaces the old one.
    auto [it, fresh] = nearest.try_emplace(h.collider, kept.size());
    if (fresh)
      kept.push_back(h);
    else if (h.fraction < kept[it->second].fraction)
      kept[it->second] = h;
  }
  // Ties in distance are ordered by id, so the result does not depend on the order in which the
  // broadphase delivered the hits.
  std::sort(kept.begin(), kept.end(), [](const RayQuery::Hit& a, const RayQuery::Hit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction
                                    : a.collider->physicsId() < b.collider->physicsId();
  });
  for (const RayQuery::Hit& h : kept)
    out.push_back(MakeHit(h.collider, FromBt(q.PointAt(h.fraction)), h.normal,
                          seg.t0 + (seg.t1 - seg.t0) * h.fraction));
}

void PhysicsScene::OverlapSphere(const Vector3& center, float radius, int mask, bool hitTriggers,
                                 std::vector<Collider*>& out) {
  out.clear();
  if (!(radius > 0.0f) || colliders_.empty()) return;
  Sync(uint32_t(mask), false);
  // The sphere and the probe live on the stack and are never added to the world; they serve
  // contactTest for this call only.
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(ToBt(center, math::kIdentity));
  OverlapCollector cb(*this, QueryFilter{uint32_t(mask), hitTriggers}, &probe);
  world_->contactTest(&probe, cb);
  for (const auto& f : cb.found) out.push_back(f.collider);
  std::sort(out.begin(), out.end(),
            [](Collider* a, Collider* b) { return a->physicsId() < b->physicsId(); });
  // unique removes only neighbouring repeats, so the sort by id has to come first.
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

SweepResult PhysicsScene::Sweep(const btConvexShape& shape, const btTransform& from,
                                const btTransform& to, const Collider* self) {
  SweepResult r;
  // Moves shorter than 1e-7 return the default result, as they have no usable direction for
  // ClosestSweep.
  if ((to.getOrigin() - from.getOrigin()).length2() < 1e-14f) return r;
  ClosestSweep cb(*this, from.getOrigin(), to.getOrigin(), self);
  // Unlike the ray casts and OverlapSphere, this path does not call Sync: it meets the colliders
  // as they stand in Bullet at the call.
  world_->convexSweepTest(&shape, from, to, cb, 0.0f);
  if (!cb.hasHit() || !cb.collider) return r;
  r.hit = true;
  // The fraction is the share of the way from `from` to `to` that is free: 0.25 on a move of 2
  // units means contact after 0.5.
  r.fraction = cb.m_closestHitFraction;
  r.normal = math::Normalize(FromBt(cb.m_hitNormalWorld));
  r.collider = cb.collider;
  return r;
}

Vector3 PhysicsScene::Depenetration(Collider& self) {
  ColliderProxy& p = *self.proxy_;
  if (!p.inBullet) return Vector3(0.0f);
  OverlapCollector cb(*this, QueryFilter{~0u, false, &self.gameObject()}, &p.object);
  world_->contactTest(&p.object, cb);
  // Returns the longest single push and not the sum: with pushes of 0.1 and 0.3 the result is the
  // one of 0.3. A collider wedged between several others may therefore still overlap one after
  // moving by it.
  Vector3 deepest(0.0f);
  for (const auto& f : cb.found)
    if (glm::dot(f.push, f.push) > glm::dot(deepest, deepest)) deepest = f.push;
  return deepest;
}

}  // namespace sc::detail
