/*
 * Turns a camera's transform, lens and viewport rect into matrices, then uses them to map points
 * between world, viewport and screen, to build rays and to cull boxes. The matrices are not cached
 * but rebuilt from the current fields and Screen size, so a change takes effect at once. The
 * constructor and destructor keep the shared registry that main() and allCameras() search.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/render/component_registry.h"

namespace sc {

Camera::Camera() { ComponentRegistry<Camera>::Add(this); }
Camera::~Camera() { ComponentRegistry<Camera>::Remove(this); }

const std::vector<Camera*>& Camera::AllInstances() { return ComponentRegistry<Camera>::All(); }

Camera* Camera::main() {
  for (Camera* c : AllInstances())
    if (c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : AllInstances())
    if (c->isActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

float Camera::pixelX() const { return rect.x * static_cast<float>(Screen::width); }
float Camera::pixelY() const { return rect.y * static_cast<float>(Screen::height); }
// At least one pixel, so a rect of zero width still gives aspect() and ScreenPointToRay() a
// non-zero divisor.
float Camera::pixelWidth() const { return std::max(1.0f, rect.width * static_cast<float>(Screen::width)); }
float Camera::pixelHeight() const { return std::max(1.0f, rect.height * static_cast<float>(Screen::height)); }
float Camera::aspect() const { return pixelWidth() / pixelHeight(); }

Matrix4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // The conjugate is the inverse only for a unit quaternion, hence the normalize. The transform's
  // scale plays no part.
  const Matrix4 rotation = glm::mat4_cast(glm::conjugate(glm::normalize(t.rotation())));
  Matrix4 translation(1.0f);
  translation[3] = Vector4(-t.position(), 1.0f);
  return rotation * translation;
}

// Bends unusable settings into range: a field of view of 200 becomes 179, and far is pushed beyond
// near, since equal planes would divide by zero.
Matrix4 Camera::projectionMatrix() const {
  const float fov = math::Clamp(fieldOfView, 0.01f, 179.0f) * math::kDeg2Rad;
  const float n = std::max(nearClipPlane, 1e-4f);
  const float f = std::max(farClipPlane, n + 1e-3f);
  return glm::perspectiveLH_NO(fov, aspect(), n, f);
}

// The returned z is the distance along forward, not clip depth. Behind the camera it is negative
// and x and y come out mirrored, so check z before using them.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector4 clip = viewProjectionMatrix() * Vector4(world, 1.0f);
  const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  const float distance = glm::dot(world - transform().position(), transform().forward());
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, distance};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {pixelX() + v.x * pixelWidth(), pixelY() + v.y * pixelHeight(), v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Ray r = ScreenPointToRay(Vector2(screen));
  // The ray's direction is not along forward; scale so the point lies at forward distance z.
  const Vector3 fwd = transform().forward();
  const Vector3 eye = transform().position();
  const float along = glm::dot(r.direction, fwd);
  // The ray starts on the near plane, so that depth is already covered: with z 10.3, start 0.3 and
  // along 0.8, t is 12.5.
  const float startDepth = glm::dot(r.origin - eye, fwd);
  const float t = along > 1e-6f ? (screen.z - startDepth) / along : 0.0f;
  return r.origin + r.direction * t;
}

// Unprojects the point at clip depths -1 and 1, the near and far planes of projectionMatrix(), and
// joins the two. Viewport 0.75 becomes clip 0.5.
Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
  const Matrix4 inv = glm::inverse(viewProjectionMatrix());
  const float x = viewport.x * 2.0f - 1.0f, y = viewport.y * 2.0f - 1.0f;
  Vector4 nearP = inv * Vector4(x, y, -1.0f, 1.0f);
  Vector4 farP = inv * Vector4(x, y, 1.0f, 1.0f);
  nearP /= nearP.w;
  farP /= farP.w;
  Ray r;
  r.origin = Vector3(nearP);
  r.direction = math::Normalize(Vector3(farP) - Vector3(nearP));
  return r;
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  return ViewportPointToRay({(screen.x - pixelX()) / pixelWidth(), (screen.y - pixelY()) / pixelHeight()});
}

float Camera::CullDistance(int layer) const {
  if (layer < 0 || layer >= 32) return farClipPlane;
  const float d = layerCullDistances[static_cast<size_t>(layer)];
  return d > 0 ? std::min(d, farClipPlane) : farClipPlane;
}

bool Camera::IsVisible(const Bounds& b, int layer) const {
  // The range test comes before the shift, because shifting by 32 or more is undefined.
  if (layer < 0 || layer >= 32 || !(cullingMask & (1u << layer))) return false;
  const float limit = CullDistance(layer);
  if (limit < farClipPlane && math::Distance(b.center, transform().position()) > limit) return false;
  // Frustum planes from the view-projection rows (clip space -w..w on every axis).
  const Matrix4 m = glm::transpose(viewProjectionMatrix());
  const Vector4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (const Vector4& p : planes) {
    const Vector3 n(p);
    // The box's reach along the normal; the planes need no normalising as all terms scale alike.
    // With n (1,0,0), centre x -3, p.w 2 and extent 1.5 the sum is 0.5, so the box is kept.
    const float r = glm::dot(b.extents, glm::abs(n));
    if (glm::dot(n, b.center) + p.w + r < 0) return false;
  }
  return true;
}

}  // namespace sc
