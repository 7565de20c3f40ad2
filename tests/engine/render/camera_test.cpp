/*
 * Tests a camera's projection between world and screen, its culling by layer and distance, and the
 * choice and order of cameras. Screen points are in pixels with y growing upward, and their z is
 * the depth along the camera's forward axis. Expected values come from a 1280 by 720 screen and a
 * vertical field of view of 60 degrees unless a test changes it. Cameras are made in a headless
 * world and looked at directly, with no frame run.
 */
#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "tests/support/headless_world.h"

namespace sc {
namespace {

class CameraTest : public test::HeadlessWorldTest {
 protected:
  void SetUp() override {
    Screen::width = 1280;
    Screen::height = 720;
  }
  // The default tag is the one Camera::main looks for; tests pass another to get a camera it
  // ignores.
  Camera* MakeCamera(const Vector3& position, const Quaternion& rotation, const char* tag = "MainCamera") {
    GameObject* go = Make("Camera");
    go->SetTag(tag);
    go->transform().SetPositionAndRotation(position, rotation);
    return go->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, ProjectsLeftHandedWithXRightAndYUp) {
  Camera* cam = MakeCamera({1, 2, 3}, math::kIdentity);
  const Vector3 centre = cam->WorldToScreenPoint({1, 2, 13});
  EXPECT_NEAR(centre.x, 640.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 360.0f, 1e-3f);
  EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
  EXPECT_GT(cam->WorldToScreenPoint({2, 2, 13}).x, 640.0f);  // +X is to the right
  EXPECT_GT(cam->WorldToScreenPoint({1, 3, 13}).y, 360.0f);  // +Y is up
  EXPECT_LT(cam->WorldToScreenPoint({1, 2, -5}).z, 0.0f);    // behind: negative distance
  // The top edge of the view is half the vertical field of view above forward.
  const float top = 10.0f * std::tan(30.0f * math::kDeg2Rad);
  // 10 * tan 30° is about 5.77, so this point sits on the upper edge of the view at depth 10 and
  // lands on y = 720, the top of the screen.
  EXPECT_NEAR(cam->WorldToScreenPoint({1, 2 + top, 13}).y, 720.0f, 1e-2f);
}

TEST_F(CameraTest, FollowsItsRotation) {
  // Yaw 90: forward is +X, right is -Z. Pitch 30 looks down.
  Camera* cam = MakeCamera({0, 0, 0}, math::Euler(0, 90, 0));
  const Vector3 ahead = cam->WorldToScreenPoint({5, 0, 0});
  EXPECT_NEAR(ahead.x, 640.0f, 1e-3f);
  // With forward along +X, the camera's right is -Z, so a step to z = -1 moves the point right on
  // screen.
  EXPECT_GT(cam->WorldToScreenPoint({5, 0, -1}).x, 640.0f);
  cam->transform().SetRotation(math::Euler(30, 0, 0));
  // 5.77 below and 10 ahead is 30 degrees down, exactly along the pitched view axis, so it falls
  // on the screen's middle row.
  const Vector3 below = {0, -std::tan(30.0f * math::kDeg2Rad) * 10.0f, 10.0f};
  EXPECT_NEAR(cam->WorldToScreenPoint(below).y, 360.0f, 1e-2f);
}

TEST_F(CameraTest, ScreenPointToRayRoundTrips) {
  Camera* cam = MakeCamera({3, 4, -2}, math::Euler(12, -35, 5));
  cam->fieldOfView = 40.0f;
  // The viewport now covers pixels 320 to 960 across. The sample points, from x = 330 to 950, all
  // lie inside it.
  cam->rect = {0.25f, 0.0f, 0.5f, 1.0f};
  for (Vector2 p : {Vector2(640, 360), Vector2(330, 20), Vector2(950, 700), Vector2(500, 100)}) {
    const Ray ray = cam->ScreenPointToRay(p);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    for (float d : {1.0f, 25.0f, 300.0f}) {
      const Vector3 back = cam->WorldToScreenPoint(ray.GetPoint(d));
      EXPECT_NEAR(back.x, p.x, 2e-2f);
      EXPECT_NEAR(back.y, p.y, 2e-2f);
    }
    // The ray starts on the near plane.
    EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane, 1e-3f);
    // The z given here is depth along forward, not distance along the ray; off centre the two
    // differ, which is why this is checked apart from GetPoint.
    const Vector3 w = cam->ScreenToWorldPoint({p.x, p.y, 42.0f});
    EXPECT_NEAR(cam->WorldToScreenPoint(w).z, 42.0f, 1e-2f);
  }
  // The centre of a half-width viewport is the middle of that viewport.
  EXPECT_NEAR(cam->WorldToScreenPoint(cam->transform().position() + cam->transform().forward() * 7.0f).x, 640.0f,
              1e-2f);
}

TEST_F(CameraTest, LayerCullDistancesMaskAndFrustum) {
  Camera* cam = MakeCamera({0, 0, 0}, math::kIdentity);
  // Layer 9 gets its own limit; layer 0 has none set and falls back to the far plane.
  cam->layerCullDistances[9] = 70.0f;
  EXPECT_FLOAT_EQ(cam->CullDistance(9), 70.0f);
  EXPECT_FLOAT_EQ(cam->CullDistance(0), cam->farClipPlane);
  const Vector3 size(1.0f);
  struct Case {
    Vector3 at;
    int layer;
    bool visible;
  };
  // At 80 the same box is hidden on layer 9, past its limit of 70, but drawn on layer 0. The
  // others lie beyond the far plane, behind the camera and off to the side: at depth 10 the view
  // reaches about 10.3 sideways, far short of 200.
  const Case cases[] = {
      {{0, 0, 60}, 9, true},     {{0, 0, 80}, 9, false},   {{0, 0, 80}, 0, true},
      {{0, 0, 1200}, 0, false},  {{0, 0, -10}, 0, false},  {{200, 0, 10}, 0, false},
      {{0, 0, 0.5f}, 0, true},   // straddling the near plane
  };
  for (const Case& c : cases) EXPECT_EQ(cam->IsVisible(Bounds(c.at, size), c.layer), c.visible) << c.at.z;
  // Clears the bit of layer 4 alone, so an equal box on layer 5 is still drawn.
  cam->cullingMask &= ~(1u << 4);
  EXPECT_FALSE(cam->IsVisible(Bounds({0, 0, 10}, size), 4));
  EXPECT_TRUE(cam->IsVisible(Bounds({0, 0, 10}, size), 5));
}

TEST_F(CameraTest, MainIsTheEnabledMainCameraAndAllSortByDepth) {
  // Made in the order 5, -1, 1 by depth, so a list in order of creation would fail the check
  // below.
  Camera* other = MakeCamera({0, 0, 0}, math::kIdentity, "Untagged");
  other->depth = 5;
  Camera* main = MakeCamera({0, 0, 0}, math::kIdentity);
  main->depth = -1;
  Camera* weapon = MakeCamera({0, 0, 0}, math::kIdentity, "Untagged");
  weapon->depth = 1;
  EXPECT_EQ(Camera::main(), main);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{main, weapon, other}));
  main->SetEnabled(false);
  // No other camera steps in: the two left are enabled but not tagged as main.
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{weapon, other}));
  main->SetEnabled(true);
  // The component is enabled again, but its object is inactive, and that alone rules it out.
  main->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace sc
