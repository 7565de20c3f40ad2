/*
 * Stores position, rotation and scale relative to the parent and works out the world matrix and
 * rotation on demand. A setter changes the local values and calls MarkDirty, which passes down
 * through the children; the next read calls Refresh, which brings the ancestors up to date first.
 * World-space setters convert through the parent before storing.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace sc {
namespace {
uint64_t gStamp = 0;

Matrix4 Compose(const Vector3& p, const Quaternion& q, const Vector3& s) {
  // Scales the rotation's columns and puts the translation in the fourth, which equals translate *
  // rotate * scale without the full multiplications.
  Matrix4 m = glm::mat4_cast(q);
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = Vector4(p, 1.0f);
  return m;
}
}  // namespace

uint64_t Transform::GlobalChangeStamp() { return gStamp; }

// Raises the stamp even when already dirty, so GlobalChangeStamp shows repeated changes too.
// Listeners hear only the step from clean to dirty, then nothing more until a read refreshes this
// transform.
void Transform::MarkDirty() {
  stamp_ = ++gStamp;
  if (dirty_) return;  // descendants of a dirty transform are dirty already
  dirty_ = true;
  // The next link is read after the call, so a listener must not remove itself inside
  // TransformChanged: that would end the walk early.
  for (TransformListener* l = listeners_; l; l = l->nextListener_) l->TransformChanged(*this);
  for (Transform* c : children_) c->MarkDirty();
}

// The link is stored in the listener itself, so it can be in one list only and must be removed
// before it is added again.
void Transform::AddListener(TransformListener& l) {
  l.nextListener_ = listeners_;
  listeners_ = &l;
}

void Transform::RemoveListener(TransformListener& l) {
  for (TransformListener** at = &listeners_; *at; at = &(*at)->nextListener_)
    if (*at == &l) {
      *at = l.nextListener_;
      l.nextListener_ = nullptr;
      return;
    }
}

void Transform::Refresh() const {
  if (!dirty_) return;
  Matrix4 local = Compose(localPosition_, localRotation_, localScale_);
  if (parent_) {
    world_ = parent_->localToWorldMatrix() * local;
    // Rotation is kept apart from the matrix, because scale would distort a rotation taken out of
    // it.
    worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

const Matrix4& Transform::localToWorldMatrix() const {
  Refresh();
  return world_;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

Quaternion Transform::rotation() const {
  Refresh();
  return worldRotation_;
}

// Measures the lengths of the matrix columns, so the results are never negative, even for a
// mirrored object.
Vector3 Transform::lossyScale() const {
  const Matrix4& m = localToWorldMatrix();
  return {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))};
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::SetPosition(const Vector3& p) {
  if (parent_)
    localPosition_ = Vector3(parent_->worldToLocalMatrix() * Vector4(p, 1.0f));
  else
    localPosition_ = p;
  MarkDirty();
}

void Transform::SetRotation(const Quaternion& q) {
  localRotation_ = parent_ ? glm::normalize(math::Inverse(parent_->rotation()) * q) : glm::normalize(q);
  MarkDirty();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

void Transform::Translate(const Vector3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& e, Space space) {
  Quaternion q = math::Euler(e);
  // A turn about the object's own axes multiplies on the right, one about world axes on the left.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
  Quaternion q = math::AngleAxis(degrees, axis);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = math::AngleAxis(degrees, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 d = target - position();
  if (glm::length(d) < 1e-6f) return;
  SetRotation(math::LookRotation(d, worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  return Vector3(localToWorldMatrix() * Vector4(v, 0.0f));
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return owner_->SiblingIndexAtRoot();
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  // Clamped after the removal: moving A to 2 in A, B, C leaves B, C, and 2 then means the end.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

// Matches one name per level, taking the first child that fits. An empty path gives this transform
// itself, and "a/b/" finds the same as "a/b".
Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : node->children_)
      if (c->owner_->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(node);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform& other) const {
  // Starts at this, so a transform counts as its own child; SetParent relies on that to refuse
  // itself as parent.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::DetachChild(Transform* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  // World values must be read before the link changes, as they are derived through the old parent.
  Vector3 p = position();
  Quaternion r = rotation();
  Vector3 s = lossyScale();
  owner_->BeforeReparent();
  if (parent_) parent_->DetachChild(this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    if (parent_) {
      localPosition_ = Vector3(parent_->worldToLocalMatrix() * Vector4(p, 1.0f));
      localRotation_ = glm::normalize(math::Inverse(parent_->rotation()) * r);
      Vector3 ps = parent_->lossyScale();
      // A world scale of 2 under a parent scale of 4 becomes 0.5; a zero parent scale keeps the
      // world value to avoid dividing by zero.
      localScale_ = Vector3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y,
                            ps.z != 0 ? s.z / ps.z : s.z);
    } else {
      localPosition_ = p;
      localRotation_ = r;
      localScale_ = s;
    }
  }
  // Needed in both cases: even with unchanged local values, the world result now depends on a
  // different parent.
  MarkDirty();
  owner_->AfterReparent();
}

}  // namespace sc
