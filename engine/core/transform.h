#pragma once
// Position, rotation and scale of a GameObject in its parent's space, with cached world values.
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace sc {

class GameObject;
class Transform;

enum class Space { World, Self };

// Hears when a transform's world values go stale: the first time the transform, or an ancestor,
// changes after its world values were last computed. A listener reads them again (position(),
// localToWorldMatrix(), ...) to hear of the next change; until then further changes stay silent.
// A listener must not add or remove listeners while it is being told.
class TransformListener {
 public:
  virtual void TransformChanged(Transform& t) = 0;

 protected:
  TransformListener() = default;
  TransformListener(const TransformListener&) = delete;
  TransformListener& operator=(const TransformListener&) = delete;
  virtual ~TransformListener() = default;

 private:
  friend class Transform;
  TransformListener* nextListener_ = nullptr;
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  // Hierarchy. Children keep the order they were attached in.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // Finds a descendant by a path of child names, "a/b/c"; inactive children count.
  Transform* Find(std::string_view path) const;
  Transform* root();
  bool IsChildOf(const Transform& other) const;

  // Local values.
  const Vector3& localPosition() const { return localPosition_; }
  const Quaternion& localRotation() const { return localRotation_; }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vector3& p);
  void SetLocalRotation(const Quaternion& q);
  void SetLocalScale(const Vector3& s);
  Vector3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(math::Euler(e)); }

  // World values.
  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  void SetPosition(const Vector3& p);
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
  void SetEulerAngles(const Vector3& e) { SetRotation(math::Euler(e)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * math::kForward; }
  Vector3 right() const { return rotation() * math::kRight; }
  Vector3 up() const { return rotation() * math::kUp; }
  void SetForward(const Vector3& f) { SetRotation(math::LookRotation(f, math::kUp)); }

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& target, const Vector3& worldUp = math::kUp);
  void LookAt(const Transform& target, const Vector3& worldUp = math::kUp) {
    LookAt(target.position(), worldUp);
  }

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return math::Inverse(rotation()) * d; }
  Vector3 TransformVector(const Vector3& v) const;

  const Matrix4& localToWorldMatrix() const;
  Matrix4 worldToLocalMatrix() const;

  // Increases whenever this transform's world values may have changed.
  uint64_t changeStamp() const { return stamp_; }
  // Increases whenever any transform changes; unchanged means nothing moved.
  static uint64_t GlobalChangeStamp();

  // A listener is attached to one transform at a time and must be removed before either goes.
  void AddListener(TransformListener& l);
  void RemoveListener(TransformListener& l);

 private:
  friend class GameObject;
  friend class World;
  void MarkDirty();
  void Refresh() const;
  void DetachChild(Transform* child);

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0.0f};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1.0f};

  mutable bool dirty_ = true;
  mutable Matrix4 world_{1.0f};
  mutable Quaternion worldRotation_{1, 0, 0, 0};
  uint64_t stamp_ = 0;
  TransformListener* listeners_ = nullptr;
};

}  // namespace sc
