#pragma once
// A prefab is a named builder that makes a fresh object tree; Instantiate runs it.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace sc {

class GameObject;
class Transform;

class Prefab {
 public:
  using Builder = std::function<GameObject*()>;
  Prefab() = default;
  Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  const std::string& name() const { return name_; }
  bool valid() const { return static_cast<bool>(builder_); }
  explicit operator bool() const { return valid(); }
  const Builder& builder() const { return builder_; }

  // Registry of prefabs by name.
  static void Register(std::string name, Builder builder);
  static Prefab Get(std::string_view name);

 private:
  std::string name_;
  Builder builder_;
};

// Builds a copy of the prefab. An active copy is created (Awake, OnEnable) before this returns;
// its Start waits for the next Update pass, so the caller can set fields first.
GameObject* Instantiate(const Prefab& prefab);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Transform* parent);

}  // namespace sc
