/*
 * Connects a component to the physics scene through its proxy, which holds the Bullet object, the
 * shape and the registered and dirty flags. Enabling adds the collider to the scene, and disabling
 * or destroying removes it; in between, a shape change marks the proxy dirty and a trigger change
 * registers it anew. While unregistered, bounds and attachedRigidbody fall back on the transform
 * and the hierarchy.
 */
#include "engine/physics/collider.h"

#include <atomic>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/physics_scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace sc {
namespace detail {
namespace {
std::atomic<uint64_t> gNextColliderId{1};
}

ColliderProxy::ColliderProxy(Collider& c) : owner(&c), id(gNextColliderId++) {
  handle.collider = &c;
  // Bullet keeps this raw address and RoleOf casts it back, so the proxy must not move in memory.
  object.setUserPointer(&handle);
}
}  // namespace detail

Collider::Collider() : proxy_(std::make_unique<detail::ColliderProxy>(*this)) {}

Collider::~Collider() {
  // The scene must not go on referring to a destroyed collider.
  if (proxy_->registered)
    if (PhysicsWorld* pw = physics()) pw->scene().RemoveCollider(*this, false);
}

uint64_t Collider::physicsId() const { return proxy_->id; }

PhysicsWorld* Collider::physics() const { return world().FindService<PhysicsWorld>(); }

void Collider::OnEnable() { world().Service<PhysicsWorld>().scene().AddCollider(*this); }

void Collider::OnDisable() {
  if (PhysicsWorld* pw = physics()) pw->scene().RemoveCollider(*this, true);
}

void Collider::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  PhysicsWorld* pw = proxy_->registered ? physics() : nullptr;
  // Trigger state decides which pairs are wanted, so the collider leaves under its old state and
  // enters again under the new one.
  if (pw) pw->scene().RemoveCollider(*this, true);
  isTrigger_ = trigger;
  if (pw) pw->scene().AddCollider(*this);
}

void Collider::ShapeChanged() {
  proxy_->shapeDirty = true;
  if (proxy_->registered)
    if (PhysicsWorld* pw = physics()) pw->scene().ShapeChanged(*this);
}

int Collider::layer() const { return gameObject().layer(); }

Rigidbody* Collider::attachedRigidbody() const {
  // The cached body holds only while registered and not marked dirty; otherwise the walk upwards
  // returns the first enabled one.
  if (proxy_->registered && !proxy_->attachDirty) return proxy_->attached;
  for (GameObject* g = &gameObject(); g; g = g->parent())
    for (Rigidbody* rb : g->GetComponents<Rigidbody>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

Bounds Collider::bounds() const {
  PhysicsWorld* pw = physics();
  // With no shape in the scene, the answer is a zero-size box at the object's position.
  if (!pw || !proxy_->registered) return Bounds{transform().position(), Vector3(0.0f)};
  // Must come before the shape is read, so that pending transform changes count.
  pw->SyncTransforms();
  btVector3 mn, mx;
  proxy_->shape->getAabb(pw->scene().WorldTransformOf(*proxy_), mn, mx);
  return Bounds::FromMinMax(detail::FromBt(mn), detail::FromBt(mx));
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
  return bounds().ClosestPoint(position);
}

}  // namespace sc
