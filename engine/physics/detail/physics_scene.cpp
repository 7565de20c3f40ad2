#include "engine/physics/detail/physics_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/rigidbody.h"

namespace sc::detail {
namespace {

// Contact points closer than this count as touching for triggers.
constexpr float kTouchTolerance = 1e-4f;
// After this many new collision objects, and at least a quarter of all, the broadphase trees are
// rebuilt (a few creatures joining a built level are not worth a rebuild of thousands of boxes).
constexpr int kOptimizeAfterAdds = 32;
constexpr int kOptimizeAfterShare = 4;
// A moved collider's broadphase box is this much larger than the collider on every side, so a
// collider that keeps moving a little (a creature's bone) finds a new place in the broadphase
// trees only every few frames. Everything behind the broadphase tests the shapes themselves.
// Triggers keep tight boxes: each pair they gain is a narrow-phase test every step.
constexpr float kMovedBoxSlack = 0.3f;

bool SameScale(const Vector3& a, const Vector3& b) {
  const Vector3 d = glm::abs(a - b);
  return d.x <= 1e-5f * (1.0f + std::fabs(a.x)) && d.y <= 1e-5f * (1.0f + std::fabs(a.y)) &&
         d.z <= 1e-5f * (1.0f + std::fabs(a.z));
}

// An object's layer bit; a layer outside 0..31 counts as every layer (the contact pass still
// needs its colliders, and no query accepts them).
uint32_t LayerBit(const GameObject& g) {
  const int layer = g.layer();
  return layer >= 0 && layer < 32 ? 1u << layer : ~0u;
}
uint32_t LayerBit(const ColliderProxy& p) { return LayerBit(p.owner->gameObject()); }

template <class Proxy>
void Rearm(Proxy& p) {
  p.moved = false;
  // Reading the world values again re-arms the transform's listeners for its next change.
  p.owner->transform().localToWorldMatrix();
}

bool CanJoinBody(const Collider& c) {
  return !c.isTrigger() && (c.kind() == Collider::Kind::Box || c.kind() == Collider::Kind::Sphere ||
                            c.kind() == Collider::Kind::Capsule);
}

Rigidbody* FindLiveBody(const Collider& c) {
  for (const GameObject* g = &c.gameObject(); g; g = g->parent())
    for (Rigidbody* rb : g->GetComponents<Rigidbody>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

bool IsUnder(const GameObject& obj, const GameObject& root) {
  for (const GameObject* g = &obj; g; g = g->parent())
    if (g == &root) return true;
  return false;
}

void Listen(ColliderProxy& p, PhysicsScene& scene) {
  p.scene = &scene;
  p.owner->transform().AddListener(p);
}

void Listen(BodyProxy& b, PhysicsScene& scene) {
  b.scene = &scene;
  b.owner->transform().AddListener(b);
}

template <class Proxy>
void Unlisten(Proxy& p) {
  p.owner->transform().RemoveListener(p);
  p.scene = nullptr;
}

}  // namespace

void ColliderProxy::TransformChanged(Transform&) {
  if (scene) scene->ColliderMoved(*this);
}

void BodyProxy::TransformChanged(Transform&) {
  if (scene) scene->BodyMoved(*this);
}

PhysicsScene::PhysicsScene()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<RuleDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<SceneDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                  solver_.get(), config_.get())) {
  world_->setGravity(ToBt(gravity_));
  // Static colliders' boxes are updated when their transforms move, not every step.
  world_->setForceUpdateAllAabbs(false);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  // A moved box does not look for partners at once: the broadphase finds the pairs of every box
  // moved since in one pass at the next step that needs them (a box may move several times
  // between steps, and most steps need no pairs, see Step).
  broadphase_->m_deferedcollide = true;
}

PhysicsScene::~PhysicsScene() {
  for (BodyProxy* b : bodies_) {
    RemoveBodyFromBullet(*b);
    Unlisten(*b);
    b->registered = false;
  }
  for (ColliderProxy* p : colliders_) {
    if (p->inBullet) RemoveStandalone(*p);
    Unlisten(*p);
    p->registered = false;
    p->compound = nullptr;
    p->attached = nullptr;
    p->attachDirty = true;
  }
}

// ---- registration ---------------------------------------------------------------------------

void PhysicsScene::AddCollider(Collider& c) {
  ColliderProxy& p = *c.proxy_;
  if (p.registered) return;
  p.registered = true;
  p.attachDirty = true;
  p.attached = nullptr;
  p.compound = nullptr;
  colliders_.push_back(&p);
  Listen(p, *this);
  dirty_ = true;
}

void PhysicsScene::RemoveCollider(Collider& c, bool notify) {
  ColliderProxy& p = *c.proxy_;
  if (!p.registered) return;
  p.registered = false;
  if (p.inBullet) RemoveStandalone(p);
  if (p.compound) {
    // The body's compound still points at this shape: keep the body out of Bullet until rebuilt.
    RemoveBodyFromBullet(*p.compound);
    p.compound->shapeDirty = true;
    p.compound = nullptr;
  }
  p.attached = nullptr;
  p.attachDirty = true;
  std::erase(colliders_, &p);
  Unlisten(p);
  if (p.moved) std::erase(movedColliders_, &p);
  p.moved = false;
  dirty_ = true;
  triggers_.Leave(c, notify);
}

void PhysicsScene::ShapeChanged(Collider& c) {
  c.proxy_->shapeDirty = true;
  dirty_ = true;
}

void PhysicsScene::AddBody(Rigidbody& b) {
  BodyProxy& bp = *b.proxy_;
  if (bp.registered) return;
  bp.registered = true;
  bp.shapeDirty = bp.stateDirty = bp.wake = true;
  bodies_.push_back(&bp);
  Listen(bp, *this);
  BodyRoleChanged(b);
}

void PhysicsScene::RemoveBody(Rigidbody& b) {
  BodyProxy& bp = *b.proxy_;
  if (!bp.registered) return;
  bp.registered = false;
  BodyRoleChanged(b);
  std::erase(bodies_, &bp);
  Unlisten(bp);
  if (bp.moved) std::erase(movedBodies_, &bp);
  bp.moved = false;
}

void PhysicsScene::BodyRoleChanged(Rigidbody& b) {
  BodyProxy& bp = *b.proxy_;
  RemoveBodyFromBullet(bp);
  bp.shapeDirty = true;
  // Every collider that belongs, or may now belong, to this body looks for its body again.
  for (ColliderProxy* p : colliders_) {
    if (p->attached == &b || p->compound == &bp ||
        IsUnder(p->owner->gameObject(), b.gameObject())) {
      if (p->compound == &bp) p->compound = nullptr;
      if (p->attached == &b) p->attached = nullptr;
      p->attachDirty = true;
    }
  }
  dirty_ = true;
}

void PhysicsScene::BodyStateChanged(Rigidbody& b) {
  b.proxy_->shapeDirty = true;
  dirty_ = true;
}

void PhysicsScene::SetGravity(const Vector3& g) {
  gravity_ = g;
  world_->setGravity(ToBt(g));
  for (BodyProxy* b : bodies_) b->stateDirty = b->wake = true;
}

// ---- colliders in Bullet --------------------------------------------------------------------

btTransform PhysicsScene::WorldTransformOf(const ColliderProxy& p) const {
  const Transform& t = p.owner->transform();
  const Vector3 origin = t.TransformPoint(p.localOrigin);
  // A character capsule stays upright whatever its object's rotation.
  if (p.owner->kind() == Collider::Kind::Character) return ToBt(origin, math::kIdentity);
  return ToBt(origin, t.rotation());
}

void PhysicsScene::AddStandalone(ColliderProxy& p) {
  Collider& c = *p.owner;
  int flags = p.object.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  flags |=
      p.attached ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  p.object.setCollisionFlags(flags);
  p.object.setCollisionShape(p.shape.get());
  p.stamp = c.transform().changeStamp();
  p.object.setWorldTransform(WorldTransformOf(p));
  // Not awake in Bullet's sense: its box is updated here when it moves, never by the step.
  p.object.forceActivationState(ISLAND_SLEEPING);
  world_->addCollisionObject(&p.object, c.isTrigger() ? kGroupTrigger : kGroupCollider,
                             btBroadphaseProxy::AllFilter);
  shapeLayersStale_ = true;
  p.inBullet = true;
  p.inBulletAsTrigger = c.isTrigger();
  if (p.inBulletAsTrigger) ++triggersInBullet_;
  ++addedSinceOptimize_;
  if (c.kind() == Collider::Kind::Terrain) terrains_.push_back(&p);
}

void PhysicsScene::RemoveStandalone(ColliderProxy& p) {
  world_->removeCollisionObject(&p.object);
  shapeLayersStale_ = true;
  p.inBullet = false;
  if (p.inBulletAsTrigger) --triggersInBullet_;
  p.inBulletAsTrigger = false;
  if (p.owner->kind() == Collider::Kind::Terrain) std::erase(terrains_, &p);
}

void PhysicsScene::RebuildShape(ColliderProxy& p) {
  const bool wasIn = p.inBullet, layersStale = shapeLayersStale_;
  if (wasIn) RemoveStandalone(p);
  if (p.compound) {
    RemoveBodyFromBullet(*p.compound);
    p.compound->shapeDirty = true;
  }
  const Vector3 scale = glm::abs(p.owner->transform().lossyScale());
  Vector3 origin(0.0f);
  p.shape.reset(p.owner->CreateShape(scale, origin));
  p.localOrigin = origin;
  p.scale = scale;
  p.shapeDirty = false;
  if (wasIn) {
    AddStandalone(p);
    shapeLayersStale_ = layersStale;  // the same collider is back: the layers are as they were
  }
}

void PhysicsScene::RefreshAttachment(ColliderProxy& p) {
  p.attachDirty = false;
  Collider& c = *p.owner;
  Rigidbody* rb = FindLiveBody(c);
  BodyProxy* compound = nullptr;
  if (rb && rb->isDynamic() && rb->proxy_->registered && &rb->gameObject() == &c.gameObject() &&
      CanJoinBody(c))
    compound = rb->proxy_.get();
  if (p.inBullet && rb == p.attached && compound == p.compound) return;
  if (p.inBullet) RemoveStandalone(p);
  if (p.compound) p.compound->shapeDirty = true;
  p.attached = rb;
  p.compound = compound;
  if (compound) {
    RemoveBodyFromBullet(*compound);
    compound->shapeDirty = true;
  } else {
    AddStandalone(p);
  }
}

void PhysicsScene::SyncCollider(ColliderProxy& p) {
  const Transform& t = p.owner->transform();
  if (t.changeStamp() == p.stamp) return;
  p.stamp = t.changeStamp();
  if (!SameScale(glm::abs(t.lossyScale()), p.scale)) {
    RebuildShape(p);
    return;
  }
  btVector3 oldMin, oldMax;
  const bool wake = anySleeping_ && !p.owner->isTrigger();
  if (wake) p.object.getCollisionShape()->getAabb(p.object.getWorldTransform(), oldMin, oldMax);
  p.object.setWorldTransform(WorldTransformOf(p));
  UpdateMovedBox(p);
  if (wake) {
    // Bodies asleep on or against it wake up and feel the change.
    btVector3 mn, mx;
    p.object.getCollisionShape()->getAabb(p.object.getWorldTransform(), mn, mx);
    mn.setMin(oldMin);
    mx.setMax(oldMax);
    WakeBodiesTouching(mn, mx);
  }
}

void PhysicsScene::UpdateMovedBox(ColliderProxy& p) {
  btVector3 mn, mx;
  p.object.getCollisionShape()->getAabb(p.object.getWorldTransform(), mn, mx);
  const btVector3 contact(gContactBreakingThreshold, gContactBreakingThreshold,
                          gContactBreakingThreshold);
  mn -= contact;
  mx += contact;
  btBroadphaseProxy* proxy = p.object.getBroadphaseHandle();
  const btVector3 &boxMin = proxy->m_aabbMin, &boxMax = proxy->m_aabbMax;
  if (boxMin.x() <= mn.x() && boxMin.y() <= mn.y() && boxMin.z() <= mn.z() &&
      mx.x() <= boxMax.x() && mx.y() <= boxMax.y() && mx.z() <= boxMax.z())
    return;  // still inside the box it has
  const float grow = p.owner->isTrigger() ? 0.0f : kMovedBoxSlack;
  const btVector3 slack(grow, grow, grow);
  broadphase_->setAabb(proxy, mn - slack, mx + slack, dispatcher_.get());
}

void PhysicsScene::WakeBodiesTouching(const btVector3& mn, const btVector3& mx) {
  const btVector3 pad(0.05f, 0.05f, 0.05f);
  for (BodyProxy* b : bodies_) {
    if (!b->inBullet || b->children.empty() || b->body->isActive()) continue;
    btVector3 bmin, bmax;
    b->body->getAabb(bmin, bmax);
    if (TestAabbAgainstAabb2(mn - pad, mx + pad, bmin, bmax)) b->body->activate(true);
  }
}

// ---- rigid bodies ---------------------------------------------------------------------------

void PhysicsScene::RemoveBodyFromBullet(BodyProxy& b) {
  if (!b.inBullet) return;
  world_->removeRigidBody(b.body.get());
  b.inBullet = false;
  shapeLayersStale_ = true;
}

void PhysicsScene::RebuildBody(BodyProxy& b) {
  RemoveBodyFromBullet(b);
  Rigidbody& rb = *b.owner;
  Transform& t = rb.transform();
  b.children.clear();
  for (ColliderProxy* p : colliders_)
    if (p->compound == &b) b.children.push_back(p);

  b.scale = glm::abs(t.lossyScale());
  const float mass = rb.mass_;
  btCollisionShape* shape = nullptr;
  btVector3 inertia(0, 0, 0);
  if (b.children.empty()) {
    if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
    shape = b.empty.get();
    inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a 0.5 m ball
    b.centerOfMass = Vector3(0.0f);
  } else {
    Vector3 com(0.0f);
    for (ColliderProxy* p : b.children) com += p->localOrigin * p->scale;
    com /= static_cast<float>(b.children.size());
    b.centerOfMass = com;
    if (!b.compound) b.compound = std::make_unique<btCompoundShape>(false);
    while (b.compound->getNumChildShapes() > 0)
      b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    for (ColliderProxy* p : b.children) {
      btTransform local;
      local.setIdentity();
      local.setOrigin(ToBt(p->localOrigin * p->scale - com));
      b.compound->addChildShape(local, p->shape.get());
    }
    shape = b.compound.get();
    if (b.children.size() == 1)
      b.children[0]->shape->calculateLocalInertia(mass, inertia);
    else
      b.compound->calculateLocalInertia(mass, inertia);
  }

  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b.handle);
  } else {
    b.body->setCollisionShape(shape);
    b.body->setMassProps(mass, inertia);
  }
  b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  const btTransform pose = ToBt(t.position() + t.rotation() * b.centerOfMass, t.rotation());
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  b.body->setLinearVelocity(ToBt(rb.velocity_));
  b.body->setAngularVelocity(ToBt(rb.angularVelocity_));
  b.body->updateInertiaTensor();
  world_->addRigidBody(b.body.get(), kGroupDynamic, btBroadphaseProxy::AllFilter);
  shapeLayersStale_ = true;
  b.inBullet = true;
  b.shapeDirty = false;
  b.stateDirty = true;
  b.wake = true;
  b.writtenStamp = t.changeStamp();
  ApplyBodyState(b);
}

void PhysicsScene::ApplyBodyState(BodyProxy& b) {
  Rigidbody& rb = *b.owner;
  btRigidBody& body = *b.body;
  body.setGravity(rb.useGravity_ ? ToBt(gravity_) : btVector3(0, 0, 0));
  const uint32_t c = rb.constraints_;
  body.setLinearFactor(btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1,
                                 c & kFreezePositionZ ? 0 : 1));
  body.setAngularFactor(btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1,
                                  c & kFreezeRotationZ ? 0 : 1));
  body.setDamping(0, 0);  // drag is applied by PushBody
  // Small fast bodies (spent shells) sweep a sphere so they do not tunnel through the ground.
  btVector3 mn, mx;
  body.getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
  const btVector3 size = mx - mn;
  const float minExtent = std::max(0.01f, std::min({size.x(), size.y(), size.z()}));
  body.setCcdMotionThreshold(0.5f * minExtent);
  body.setCcdSweptSphereRadius(0.4f * minExtent);
  b.stateDirty = false;
}

void PhysicsScene::TeleportBody(Rigidbody& rb) {
  BodyProxy& b = *rb.proxy_;
  if (!b.inBullet) return;
  const Transform& t = rb.transform();
  const btTransform pose = ToBt(t.position() + t.rotation() * b.centerOfMass, t.rotation());
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  // A body without a collider has nothing for a query to meet, and a step that looks for contacts
  // brings its box up to date first.
  if (!b.children.empty()) world_->updateSingleAabb(b.body.get());
  b.body->activate(true);
  b.writtenStamp = t.changeStamp();
}

void PhysicsScene::SyncBody(BodyProxy& b) {
  Rigidbody& rb = *b.owner;
  if (!rb.isDynamic()) return;
  if (b.shapeDirty || !b.inBullet) {
    RebuildBody(b);
    return;
  }
  const Transform& t = rb.transform();
  if (t.changeStamp() == b.writtenStamp) return;
  if (!SameScale(glm::abs(t.lossyScale()), b.scale)) {
    for (ColliderProxy* p : b.children) RebuildShape(*p);
    RebuildBody(b);
    return;
  }
  TeleportBody(rb);
}

void PhysicsScene::PushBody(BodyProxy& b, float dt) {
  Rigidbody& rb = *b.owner;
  btRigidBody& body = *b.body;
  if (b.stateDirty) ApplyBodyState(b);
  const bool pending = rb.force_ != Vector3(0.0f) || rb.torque_ != Vector3(0.0f) ||
                       rb.acceleration_ != Vector3(0.0f) ||
                       rb.angularAcceleration_ != Vector3(0.0f) ||
                       rb.angularImpulse_ != Vector3(0.0f);
  if (b.wake || pending) body.activate(true);
  b.wake = false;
  if (!body.isActive()) return;

  Vector3 v = (rb.velocity_ + rb.acceleration_ * dt) / (1.0f + rb.drag_ * dt);
  Vector3 w = (rb.angularVelocity_ + rb.angularAcceleration_ * dt) / (1.0f + rb.angularDrag_ * dt);
  body.setLinearVelocity(ToBt(v) * body.getLinearFactor());
  body.setAngularVelocity(ToBt(w) * body.getAngularFactor());
  if (rb.force_ != Vector3(0.0f)) body.applyCentralForce(ToBt(rb.force_));
  if (rb.torque_ != Vector3(0.0f)) body.applyTorque(ToBt(rb.torque_));
  if (rb.angularImpulse_ != Vector3(0.0f)) body.applyTorqueImpulse(ToBt(rb.angularImpulse_));
  rb.force_ = rb.acceleration_ = rb.torque_ = rb.angularAcceleration_ = rb.angularImpulse_ =
      Vector3(0.0f);
}

void PhysicsScene::PullBody(BodyProxy& b) {
  Rigidbody& rb = *b.owner;
  btRigidBody& body = *b.body;
  rb.velocity_ = FromBt(body.getLinearVelocity());
  rb.angularVelocity_ = FromBt(body.getAngularVelocity());
  if (!body.isActive()) return;
  const btTransform& pose = body.getWorldTransform();
  const Quaternion rot = glm::normalize(FromBt(pose.getRotation()));
  Transform& t = rb.transform();
  t.SetPositionAndRotation(FromBt(pose.getOrigin()) - rot * b.centerOfMass, rot);
  b.writtenStamp = t.changeStamp();
  // Queries before the next step see the new pose.
  if (!b.children.empty()) world_->updateSingleAabb(&body);
}

// ---- the step -------------------------------------------------------------------------------

void PhysicsScene::ColliderMoved(ColliderProxy& p) {
  if (p.moved) return;
  p.moved = true;
  movedColliders_.push_back(&p);
  movedLayers_ |= LayerBit(p);
}

void PhysicsScene::BodyMoved(BodyProxy& b) {
  if (b.moved) return;
  b.moved = true;
  movedBodies_.push_back(&b);
}

void PhysicsScene::Sync(uint32_t layers, bool allBodies) {
  if (dirty_) {
    SyncAll();
  } else {
    if (movedColliders_.empty() || !(MovedLayers() & layers)) layers = 0;
    const bool bodies = std::any_of(movedBodies_.begin(), movedBodies_.end(), [&](const BodyProxy* b) {
      return allBodies || !b->children.empty();
    });
    if (!layers && !bodies) return;
    SyncMoved(layers, allBodies);
  }
  // A scene that was just built: rebuild the broadphase trees top-down for fast ray casts.
  if (addedSinceOptimize_ >= kOptimizeAfterAdds &&
      addedSinceOptimize_ * kOptimizeAfterShare >= static_cast<int>(colliders_.size())) {
    broadphase_->optimize();
    addedSinceOptimize_ = 0;
  }
}

void PhysicsScene::NoteSleepers() {
  anySleeping_ = false;
  for (BodyProxy* b : bodies_)
    if (b->inBullet && !b->children.empty() && !b->body->isActive()) anySleeping_ = true;
}

uint32_t PhysicsScene::MovedLayers() {
  if (movedLayersAt_ != GameObject::layerChanges()) {
    movedLayersAt_ = GameObject::layerChanges();
    movedLayers_ = 0;
    for (const ColliderProxy* p : movedColliders_) movedLayers_ |= LayerBit(*p);
  }
  return movedLayers_;
}

uint32_t PhysicsScene::ShapeLayers() {
  if (shapeLayersStale_ || shapeLayersAt_ != GameObject::layerChanges()) {
    shapeLayersStale_ = false;
    shapeLayersAt_ = GameObject::layerChanges();
    shapeLayers_ = 0;
    for (const ColliderProxy* p : colliders_)
      if (p->inBullet && p->owner->kind() != Collider::Kind::Terrain) shapeLayers_ |= LayerBit(*p);
    for (const BodyProxy* b : bodies_)
      if (b->inBullet && !b->children.empty()) shapeLayers_ |= LayerBit(b->owner->gameObject());
  }
  return shapeLayers_;
}

bool PhysicsScene::ContactsWanted() const {
  if (triggersInBullet_ > 0) return true;
  for (const BodyProxy* b : bodies_)
    if (b->inBullet && !b->children.empty()) return true;
  return false;
}

void PhysicsScene::SyncAll() {
  dirty_ = false;
  NoteSleepers();
  for (size_t i = 0; i < colliders_.size(); ++i) {
    ColliderProxy& p = *colliders_[i];
    if (p.shapeDirty || !p.shape) RebuildShape(p);
    if (p.attachDirty) RefreshAttachment(p);
    if (p.inBullet) SyncCollider(p);
  }
  for (BodyProxy* b : bodies_) SyncBody(*b);
  for (ColliderProxy* p : movedColliders_) Rearm(*p);
  movedColliders_.clear();
  movedLayers_ = 0;
  ClearMovedBodies();
}

void PhysicsScene::SyncMoved(uint32_t layers, bool allBodies) {
  NoteSleepers();
  if (layers) {
    // The colliders on other layers stay queued.
    size_t kept = 0;
    uint32_t keptLayers = 0;
    for (ColliderProxy* p : movedColliders_) {
      const uint32_t bit = LayerBit(*p);
      if (!(bit & layers)) {
        movedColliders_[kept++] = p;
        keptLayers |= bit;
        continue;
      }
      if (p->inBullet) SyncCollider(*p);
      Rearm(*p);
    }
    movedColliders_.resize(kept);
    movedLayers_ = keptLayers;
    movedLayersAt_ = GameObject::layerChanges();
  }
  // A body without a collider matters only to the step: queries leave it queued.
  size_t kept = 0;
  for (BodyProxy* b : movedBodies_) {
    if (!allBodies && b->children.empty()) {
      movedBodies_[kept++] = b;
      continue;
    }
    SyncBody(*b);
    Rearm(*b);
  }
  movedBodies_.resize(kept);
}

void PhysicsScene::ClearMovedBodies() {
  for (BodyProxy* b : movedBodies_) Rearm(*b);
  movedBodies_.clear();
}

void PhysicsScene::Step(float dt) {
  if (dirty_) Sync();
  // Pairs matter only to triggers and to dynamic bodies with colliders. Without either, colliders
  // play no part in the step: the moved ones wait for a query on their layers.
  const bool contacts = ContactsWanted();
  Sync(contacts ? ~0u : 0u, true);
  for (BodyProxy* b : bodies_)
    if (b->inBullet) PushBody(*b, dt);
  if (world_->hasDynamicBodies()) {
    world_->SetDetectContacts(contacts);
    world_->stepSimulation(dt, 0);  // exactly one internal step of dt
    for (BodyProxy* b : bodies_)
      if (b->inBullet) PullBody(*b);
  } else if (triggersInBullet_ > 0) {
    world_->DetectContacts(dt);  // nothing moves: only trigger contacts to find
  }
  std::vector<TriggerTracker::Touch> touching;
  CollectTriggerContacts(touching);
  triggers_.Update(touching);
}

Collider* PhysicsScene::ColliderOf(const btCollisionObject* o, int childIndex) const {
  const auto* h = static_cast<const PhysicsHandle*>(o->getUserPointer());
  if (!h) return nullptr;
  if (h->collider) return h->collider;
  const auto& kids = h->body->children;
  if (childIndex >= 0 && childIndex < static_cast<int>(kids.size())) return kids[childIndex]->owner;
  return kids.size() == 1 ? kids[0]->owner : nullptr;
}

void PhysicsScene::CollectTriggerContacts(std::vector<TriggerTracker::Touch>& out) {
  const int n = dispatcher_->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const ObjectRole r0 = RoleOf(m->getBody0()), r1 = RoleOf(m->getBody1());
    if (!IsTriggerPair(r0, r1)) continue;
    for (int k = 0; k < points; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      if (pt.getDistance() > kTouchTolerance) continue;
      Collider* a = ColliderOf(m->getBody0(), pt.m_index0);
      Collider* b = ColliderOf(m->getBody1(), pt.m_index1);
      if (a && b && a != b) out.push_back({a, b});
      if (!r0.dynamic && !r1.dynamic) break;  // one collider per side: one point is enough
    }
  }
}

}  // namespace sc::detail
