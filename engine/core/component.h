#pragma once
// A behaviour attached to a GameObject. The world calls its call points:
//   Awake        when its object is first active in the hierarchy ("created")
//   OnEnable     when it becomes active and enabled;  OnDisable on the way back
//   Start        once, before its first Update, after every Awake of the same step
//   Update / LateUpdate each frame, FixedUpdate each physics step
//   OnGUI        each frame after LateUpdate, inside an immediate-mode GUI frame (engine/ui)
//   OnTriggerEnter / Stay / Exit on trigger contacts, OnDestroy when destroyed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/method_table.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/value.h"

namespace sc {

class Collider;
class GameObject;
class Transform;
class World;

// Which call points a component type overrides; lets the world keep flat per-call-point lists.
enum CallPoint : uint32_t {
  kCallUpdate = 1u << 0,
  kCallLateUpdate = 1u << 1,
  kCallFixedUpdate = 1u << 2,
  kCallStart = 1u << 3,
  kCallOnGUI = 1u << 4,
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled, on an object active in the hierarchy, and created.
  bool isActiveAndEnabled() const { return live_; }

  // Call points.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  // Draws through the immediate-mode GUI (engine/ui/immediate_gui.h).
  virtual void OnGUI() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnDestroy() {}

  // Calls by name on this component (see method_table.h).
  static const MethodTable& StaticMethods();
  virtual const MethodTable& Methods() const { return StaticMethods(); }
  // Calls the named method now. Unknown names are logged; returns whether it was found.
  bool CallMethod(std::string_view method, const Value& arg = {});
  bool HasMethod(std::string_view method) const { return Methods().Find(method) != nullptr; }

  // Delayed calls by name, on game time. They run whether or not the object is active and are
  // cancelled when the component is destroyed.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float period);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;

  // Waiting routines; they stop when the object is switched off or destroyed.
  uint64_t StartCoroutine(Routine routine);
  uint64_t StartCoroutine(std::string_view method);  // a method listed as returning a Routine
  void StopCoroutine(uint64_t id);
  void StopCoroutine(std::string_view method);
  void StopAllCoroutines();

  // Messages to every component of this object that lists the method.
  void SendMessage(std::string_view method, const Value& arg = {});

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  uint32_t callPoints() const { return callPoints_; }
  bool started() const { return started_; }
  bool awakened() const { return awakened_; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  uint32_t callPoints_ = 0;
  bool enabled_ = true;
  bool live_ = false;
  bool awakened_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroying_ = false;
};

template <class T>
constexpr uint32_t CallPointsOf() {
  uint32_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kCallUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kCallLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kCallFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) m |= kCallStart;
  if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) m |= kCallOnGUI;
  return m;
}

}  // namespace sc
