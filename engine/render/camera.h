#pragma once
// A view into the world. Cameras draw in order of depth (lowest first); each draws into its
// viewport rect after clearing as its clear flags say, so a higher-depth camera that clears
// depth only (the weapon, the bullet chase) draws over the ones below.
//
// Left-handed like the rest of the engine: camera space has +X right, +Y up, +Z forward.
// Screen points are pixels from the bottom-left corner; their z is the distance in front of
// the camera along its forward axis.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "engine/render/ray.h"

namespace sc {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A rectangle in viewport units (0..1 of the screen), from the bottom-left.
struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
};

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  uint32_t cullingMask = 0xFFFFFFFFu;  // bit per layer
  // Per layer: objects farther than this are not drawn; 0 uses the far clip plane.
  std::array<float, 32> layerCullDistances{};
  ViewportRect rect;
  // Draws meshes as the edges of their triangles (lines, same shaders and skinning); the sky,
  // particles, decals and image effects stay as they are.
  bool wireframe = false;

  // The first enabled camera on an active object tagged "MainCamera"; null when none.
  static Camera* main();
  // Enabled cameras on active objects, lowest depth first (creation order breaks ties).
  static std::vector<Camera*> allCameras();
  static const std::vector<Camera*>& AllInstances();

  // Pixel rectangle of the viewport on the current Screen.
  float pixelX() const;
  float pixelY() const;
  float pixelWidth() const;
  float pixelHeight() const;
  float aspect() const;

  Matrix4 worldToCameraMatrix() const;
  Matrix4 projectionMatrix() const;
  Matrix4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  // x, y in pixels; z the distance in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(const Vector2& screen) const;
  Ray ScreenPointToRay(const Vector3& screen) const { return ScreenPointToRay(Vector2(screen)); }
  Ray ViewportPointToRay(const Vector2& viewport) const;

  // The distance objects on `layer` are drawn to.
  float CullDistance(int layer) const;
  // Layer in the culling mask, within the layer's cull distance (to the box centre) and
  // inside the view frustum.
  bool IsVisible(const Bounds& worldBounds, int layer) const;
};

}  // namespace sc
