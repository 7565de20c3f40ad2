/*
 * Forwards a component's questions to its owning object, and its delayed calls and routines to the
 * schedulers of the world. Nearly all of it goes through owner_, which is null until
 * GameObject::Attach sets it, so these calls cannot be used from a component's constructor. Calls
 * by name go through the virtual Methods(), so a derived type's own table is the one searched.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace sc {

Component::~Component() = default;

const MethodTable& Component::StaticMethods() {
  static const MethodTable table("Component", nullptr, {});
  return table;
}

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view t) const { return owner_->CompareTag(t); }

// The flag is stored even while the object is inactive or the component not yet awakened;
// GameObject::RefreshActivation reads it later and calls OnEnable then. live_ changes before the
// callback runs, so a callback that calls SetEnabled again sees the new state and is not entered
// twice for one change.
void Component::SetEnabled(bool on) {
  if (enabled_ == on || destroying_) return;
  enabled_ = on;
  if (!owner_->activeInHierarchy() || !awakened_) return;
  if (on && !live_) {
    live_ = true;
    OnEnable();
    if (!started_) world().QueueStart(this);
  } else if (!on && live_) {
    live_ = false;
    OnDisable();
  }
}

bool Component::CallMethod(std::string_view method, const Value& arg) {
  const MethodTable::Entry* e = Methods().Find(method);
  if (!e) {
    Log::Error("{} on '{}' has no method '{}'", Methods().typeName(), owner_->name(), method);
    return false;
  }
  e->call(*this, arg);
  return true;
}

void Component::Invoke(std::string_view method, float delay) {
  world().invokes().Schedule(*this, method, delay, -1.0f);
}

void Component::InvokeRepeating(std::string_view method, float delay, float period) {
  // Invoke passes -1 as the period of a single call, so a negative period is raised to 0 here to
  // keep the two cases apart.
  world().invokes().Schedule(*this, method, delay, period < 0.0f ? 0.0f : period);
}

void Component::CancelInvoke() { world().invokes().Cancel(*this); }
void Component::CancelInvoke(std::string_view method) { world().invokes().Cancel(*this, method); }
bool Component::IsInvoking() const { return world().invokes().IsPending(*this); }
bool Component::IsInvoking(std::string_view method) const {
  return world().invokes().IsPending(*this, method);
}

uint64_t Component::StartCoroutine(Routine routine) {
  if (!owner_->activeInHierarchy() || destroying_) {
    Log::Warning("routine not started: '{}' is inactive", owner_->name());
    return 0;
  }
  return world().routines().Start(std::move(routine), this);
}

// The result is 0 even when the method was found and run, so it cannot serve as an id for
// StopCoroutine.
uint64_t Component::StartCoroutine(std::string_view method) {
  if (!owner_->activeInHierarchy() || destroying_) {
    Log::Warning("routine '{}' not started: '{}' is inactive", method, owner_->name());
    return 0;
  }
  CallMethod(method);
  return 0;
}

void Component::StopCoroutine(uint64_t id) { world().routines().Stop(id); }
void Component::StopCoroutine(std::string_view method) { world().routines().StopNamed(this, method); }
void Component::StopAllCoroutines() { world().routines().StopAll(this); }

void Component::SendMessage(std::string_view method, const Value& arg) {
  owner_->SendMessage(method, arg);
}

}  // namespace sc
