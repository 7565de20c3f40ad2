/*
 * Registers decals, places them and ages them; fade() is worked out from the age that Update()
 * advances.
 */
#include "engine/render/decal.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/component_registry.h"

namespace sc {

Decal::Decal() { ComponentRegistry<Decal>::Add(this); }
Decal::~Decal() { ComponentRegistry<Decal>::Remove(this); }

const std::vector<Decal*>& Decal::All() { return ComponentRegistry<Decal>::All(); }

void Decal::PlaceOn(const Vector3& point, const Vector3& normal) {
  transform().SetPositionAndRotation(point, math::FromToRotation(math::kUp, normal));
}

float Decal::fade() const {
  if (lifetime <= 0) return 1.0f;
  const float left = lifetime - age_;
  // Avoids dividing by zero. Otherwise, with lifetime 10 and fadeTime 2, age 9 gives 0.5.
  if (fadeTime <= 0) return left > 0 ? 1.0f : 0.0f;
  return math::Clamp01(left / fadeTime);
}

void Decal::Update() {
  if (lifetime <= 0 || expired_) return;
  age_ += Time::deltaTime;
  if (age_ >= lifetime) {
    // Keeps a later Update() from destroying the object again.
    expired_ = true;
    world().Destroy(&gameObject());
  }
}

}  // namespace sc
